/*
 * Holds the race list's rows for a view and turns each refresh into small model changes. Rows are
 * matched by key: apply() drops the vanished ones, checks that the survivors kept their order,
 * then walks old and new rows together to update or insert. If keys repeat or the order changed,
 * it falls back to a reset. The pressed look is kept as a key too, so it follows its row when
 * positions shift.
 */
#include "racelist/RaceListModel.h"

#include <QSet>
#include <QVariantMap>

namespace hn {

namespace {

QString kindName(RaceRowKind kind) {
    switch (kind) {
    case RaceRowKind::Finished:
        return QStringLiteral("finished");
    case RaceRowKind::Live:
        return QStringLiteral("live");
    case RaceRowKind::Tipped:
        return QStringLiteral("tipped");
    case RaceRowKind::Plain:
        // Plain shares the final return, which also answers for a value outside the enum.
        break;
    }
    return QStringLiteral("plain");
}

// Each line becomes a map so that QML can read its fields by these names.
QVariantList tipLines(const std::vector<TipLine>& tips) {
    QVariantList out;
    for (const TipLine& t : tips)
        out.append(QVariantMap{{QStringLiteral("horse"), t.horse},
                               {QStringLiteral("odds"), t.odds},
                               {QStringLiteral("outcomeId"), t.outcomeId},
                               {QStringLiteral("badge"), t.badge},
                               {QStringLiteral("badgeColour"), t.badgeColour}});
    return out;
}

QVariantList resultLines(const std::vector<ResultLine>& results) {
    QVariantList out;
    for (const ResultLine& r : results)
        out.append(QVariantMap{{QStringLiteral("position"), r.position},
                               {QStringLiteral("horse"), r.horse},
                               {QStringLiteral("badge"), r.badge},
                               {QStringLiteral("badgeColour"), r.badgeColour}});
    return out;
}

} // namespace

int RaceListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant RaceListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_items.size())) return {};
    const RaceListItem& item = m_items[std::size_t(index.row())];
    const RaceRow& race = item.race;
    switch (role) {
    case ItemTypeRole:
        return item.type == RaceListItem::Type::Section ? QStringLiteral("section") : QStringLiteral("race");
    case CourseRole:
        return item.course;
    case ExpandedRole:
        return item.expanded;
    case RaceIndexRole:
        return race.index;
    case RowKindRole:
        return kindName(race.kind);
    case TimeRole:
        return race.time;
    case RaceCourseRole:
        return race.course;
    case TitleRole:
        return race.title;
    case CaptionRole:
        return race.kind == RaceRowKind::Finished ? QStringLiteral("RESULT") : QString();
    case TipsRole:
        return tipLines(race.tips);
    case ResultsRole:
        return resultLines(race.results);
    case PressedRole:
        // The empty check keeps "none pressed" from matching a row whose key is empty.
        return !m_pressed.isEmpty() && item.key() == m_pressed;
    default:
        return {};
    }
}

QHash<int, QByteArray> RaceListModel::roleNames() const {
    return {{ItemTypeRole, "itemType"},     {CourseRole, "course"},
            {ExpandedRole, "expanded"},     {RaceIndexRole, "raceIndex"},
            {RowKindRole, "rowKind"},       {TimeRole, "time"},
            {RaceCourseRole, "raceCourse"}, {TitleRole, "title"},
            {CaptionRole, "caption"},       {TipsRole, "tips"},
            {ResultsRole, "results"},       {PressedRole, "pressed"}};
}

// Going from A B C D to A X D removes rows 1 to 2 in one step, keeps A and D, and inserts X at row
// 1. A first fill is a single insertion, and an empty list just removes everything; neither counts
// as a reset.
void RaceListModel::apply(std::vector<RaceListItem> items) {
    QSet<QString> incoming;
    bool unique = true;
    for (const RaceListItem& item : items) {
        const QString key = item.key();
        // Repeated keys make the matching ambiguous, so both the removal and the order check are
        // skipped and the model is reset.
        if (incoming.contains(key)) unique = false;
        incoming.insert(key);
    }

    // Rows that are gone leave first, in runs, from the bottom up.
    for (int end = int(m_items.size()) - 1; unique && end >= 0;) {
        if (incoming.contains(m_items[std::size_t(end)].key())) {
            --end;
            continue;
        }
        // The run grows upwards to cover neighbouring vanished rows, so the view gets one removal
        // for them all. Working from the bottom leaves the indexes of the rows above unchanged.
        int begin = end;
        while (begin > 0 && !incoming.contains(m_items[std::size_t(begin - 1)].key()))
            --begin;
        beginRemoveRows({}, begin, end);
        // The model signal takes an inclusive last row but erase an exclusive end, hence the + 1.
        m_items.erase(m_items.begin() + begin, m_items.begin() + end + 1);
        endRemoveRows();
        end = begin - 1;
    }

    // The rows that stayed must keep their order; otherwise the view starts again.
    std::size_t j = 0;
    // j advances only when the next survivor turns up, so it reaches the end only if all of them
    // appear in the new list in the same order. Old A B against new B A stops at j = 1 and leads
    // to a reset.
    for (std::size_t i = 0; unique && i < items.size() && j < m_items.size(); ++i)
        if (items[i].key() == m_items[j].key()) ++j;
    if (!unique || j != m_items.size()) {
        beginResetModel();
        m_items = std::move(items);
        ++m_resets;
        endResetModel();
        return;
    }

    std::size_t at = 0;
    for (std::size_t i = 0; i < items.size();) {
        if (at < m_items.size() && m_items[at].key() == items[i].key()) {
            // An unchanged row sends no signal, so its delegate is left alone.
            if (!(m_items[at] == items[i])) {
                m_items[at] = std::move(items[i]);
                const QModelIndex changed = index(int(at));
                emit dataChanged(changed, changed);
            }
            ++at;
            ++i;
            continue;
        }
        // The run collects new rows up to the next survivor, or to the end of the list when none
        // is left. The order check above guarantees that a remaining survivor is still to come.
        std::size_t run = i;
        while (run < items.size() && !(at < m_items.size() && m_items[at].key() == items[run].key()))
            ++run;
        beginInsertRows({}, int(at), int(at + (run - i) - 1));
        m_items.insert(m_items.begin() + std::ptrdiff_t(at),
                       std::make_move_iterator(items.begin() + std::ptrdiff_t(i)),
                       std::make_move_iterator(items.begin() + std::ptrdiff_t(run)));
        endInsertRows();
        // Stepping past the inserted rows puts `at` back on the survivor that ended the run, which
        // the next pass matches.
        at += run - i;
        i = run;
    }
}

// apply() leaves the pressed key alone, so a row that goes and comes back shows as pressed until
// another key is set here.
void RaceListModel::setPressed(const QString& key) {
    if (key == m_pressed) return;
    const QString before = std::exchange(m_pressed, key);
    // The loop does not stop at the first match, because after a reset several rows may share a
    // key.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const QString k = m_items[i].key();
        if (k == before || k == key) emit dataChanged(index(int(i)), index(int(i)), {PressedRole});
    }
}

} // namespace hn
