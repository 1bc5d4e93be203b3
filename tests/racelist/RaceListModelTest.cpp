/*
 * Checks that applying a new list to the race list model tells the views the smallest change that
 * gets them there. Each test fills a model, attaches a Changes recorder, applies another list and
 * compares the logged signals, whose order counts as well. The recorder is attached after the
 * first fill, so that fill is not in the log. Rows come from header() and race(), and the last
 * test reads the model through its roles instead.
 */
#include "racelist/RaceListModel.h"

#include <gtest/gtest.h>

namespace hn {
namespace {

RaceListItem header(const QString& course, bool expanded) {
    RaceListItem item;
    item.type = RaceListItem::Type::Section;
    item.course = course;
    item.expanded = expanded;
    return item;
}

// Leaves the item type at its default, unlike header(). Tests change a race's kind under an
// unchanged id to stand for the same row updated.
RaceListItem race(const QString& id, const QString& time, RaceRowKind kind = RaceRowKind::Plain) {
    RaceListItem item;
    item.race.raceId = id;
    item.race.time = time;
    item.race.kind = kind;
    return item;
}

// Records what the model told its views, in order.
struct Changes {
    // The lambdas hold this recorder's address and stay connected as long as the model lives, so
    // the recorder must not be copied or moved, and the model must not be changed after it is
    // gone.
    explicit Changes(RaceListModel& model) {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](auto, int a, int b) {
            log.push_back(QStringLiteral("insert %1-%2").arg(a).arg(b));
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](auto, int a, int b) {
            log.push_back(QStringLiteral("remove %1-%2").arg(a).arg(b));
        });
        // Logs the first row of the range, so a change over several rows would read like a change
        // to one.
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [this](const QModelIndex& a, auto, auto) {
            log.push_back(QStringLiteral("change %1").arg(a.row()));
        });
        QObject::connect(&model, &QAbstractItemModel::modelReset,
                         [this] { log.push_back(QStringLiteral("reset")); });
    }
    QStringList log;
};

TEST(RaceListModel, RefreshUpdatesInPlace) {
    RaceListModel model;
    model.apply({header("Stanbeck", true), race("1", "13:20"), race("2", "13:55")});
    Changes changes(model);

    // Same rows, one race now live: a single row changes and nothing is reset.
    model.apply({header("Stanbeck", true), race("1", "13:20"), race("2", "13:55", RaceRowKind::Live)});
    // The header is row 0 and race "1" row 1, so race "2" is row 2.
    EXPECT_EQ(changes.log, QStringList{"change 2"});
    EXPECT_EQ(model.data(model.index(2), RaceListModel::RowKindRole).toString(), "live");

    // The same rows again change nothing at all.
    changes.log.clear();
    model.apply({header("Stanbeck", true), race("1", "13:20"), race("2", "13:55", RaceRowKind::Live)});
    EXPECT_TRUE(changes.log.isEmpty());
}

TEST(RaceListModel, ExpandAndCollapseInsertAndRemoveOnlyTheCoursesRows) {
    RaceListModel model;
    model.apply({header("A", true), race("1", "1"), header("B", false), header("C", false)});
    Changes changes(model);

    model.apply({header("A", true), race("1", "1"), header("B", true), race("2", "2"), race("3", "3"),
                 header("C", false)});
    // B is still row 2 when it opens, and its two races go in as rows 3 and 4, which moves C from
    // 3 to 5 without a signal of its own.
    EXPECT_EQ(changes.log, (QStringList{"change 2", "insert 3-4"}));

    changes.log.clear();
    model.apply({header("A", false), header("B", true), race("2", "2"), race("3", "3"), header("C", false)});
    // Race "1" leaves row 1 before A's header is reported as closed. B keeps its state and is not
    // reported, though it moves up from row 2 to row 1.
    EXPECT_EQ(changes.log, (QStringList{"remove 1-1", "change 0"}));
    EXPECT_EQ(model.rowCount(), 5);
}

TEST(RaceListModel, ReorderedOrDuplicateRowsStartAgain) {
    RaceListModel model;
    model.apply({race("1", "1"), race("2", "2")});
    Changes changes(model);
    model.apply({race("2", "2"), race("1", "1")});
    // The same two rows in another order are not expressed as moves or as a removal and an
    // insertion.
    EXPECT_EQ(changes.log, QStringList{"reset"});
    model.apply({race("1", "1"), race("1", "1")});
    // One reset for the new order and one for the repeated id, which cannot tell its two rows
    // apart. Filling the empty model at the start does not count.
    EXPECT_EQ(model.resets(), 2);
}

TEST(RaceListModel, RowsCarryTheirLinesByName) {
    RaceListModel model;
    RaceListItem finished = race("9", "13:20", RaceRowKind::Finished);
    finished.race.results = {{"1st", "Copper Kettle 5/2", "S", QColor(103, 165, 25)}};
    model.apply({finished});
    // The test gives the row no caption; this one goes with its Finished kind.
    EXPECT_EQ(model.data(model.index(0), RaceListModel::CaptionRole).toString(), "RESULT");
    // Result lines reach the view as a list of maps, so the delegate depends on these key names
    // and not on the order of the fields.
    const QVariantMap line = model.data(model.index(0), RaceListModel::ResultsRole).toList().at(0).toMap();
    EXPECT_EQ(line["horse"].toString(), "Copper Kettle 5/2");
    EXPECT_EQ(line["badge"].toString(), "S");
}

} // namespace
} // namespace hn
