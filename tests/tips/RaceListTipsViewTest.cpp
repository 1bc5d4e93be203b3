// The race list drawn with the tips at its top, in both orientations: the race rows stand still on
// the screen as the tips arrive with the day's list, when the list comes back after a card, and when
// the tips change while the user has scrolled down to the rows or holds a finger on one. A list at its
// top stays at its top.
// The tips feed keeps its rows' sizes while the panel holding it is hidden.
#include "TipsFixture.h"
#include "support/ViewHarness.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_RaceListPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_TipsPlugin)

namespace hn::test {
namespace {

// One course of sixteen races, a big-race preview, tipping news and a banker.
QByteArray day(int news) {
    QByteArray races;
    for (int i = 0; i < 16; ++i)
        races += QStringLiteral(R"(%1{"race_id":"%2","time":"%3:%4","course":"Stanbeck","title":"Race %2"})")
                     .arg(i ? "," : "")
                     .arg(i + 1)
                     .arg(i / 2 + 12)
                     .arg(i % 2 ? "30" : "00")
                     .toUtf8();
    QByteArray stories;
    for (int i = 0; i < news; ++i)
        stories += QStringLiteral(R"(%1{"storyUrl":"https://n/%2","description":"Story %2"})")
                       .arg(i ? "," : "")
                       .arg(i + 1)
                       .toUtf8();
    return R"({"currentTimestamp":"17 Dec 2026 12:05","races":[)" + races + R"(],
 "bigRacePreview":[{"publish":"16 Dec 2026 09:00","expiry":"19 Dec 2026 09:00","videoUrl":"https://v/1.mp4",
                    "description":"Stanbeck Gold Cup preview"}],
 "tippingNews":[)" +
           stories + R"(],
 "bestBets":[{"Banker":[{"race_id":"3","expiry":"17 Dec 2026 18:00","course":"Stanbeck","time":"15:00",
              "horse_name":"Harrow Gold","odds":"7/2","bm_race_id":"B3","bm_outcome_id":"77","rd":"0"}]}],
 "menuDays":[{"day_value":"0","description":"Today"}]})";
}

const QByteArray kList = R"(
import QtQuick
import QtQuick.Window
import Hoofnote.RaceList
import Hoofnote.Tips
Window {
    id: window
    required property RaceListPresenter list
    required property TipsPresenter tips
    required property bool landscape
    visible: true
    RaceListView {
        anchors.fill: parent
        presenter: window.list
        settings: null
        landscape: window.landscape
        topSection: TopSection { presenter: window.tips; landscape: window.landscape }
        bestBets: BestBetsSection { presenter: window.tips; landscape: window.landscape }
    }
}
)";

// A host window made from `qml` with `properties` and the orientation, at its size and shown.
std::unique_ptr<QQuickWindow> openHost(QQmlEngine& engine, const QByteArray& qml,
                                       const hn::testing::Orientation& o, QVariantMap properties) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/test/Host.qml")));
    properties.insert(QStringLiteral("landscape"), o.landscape());
    std::unique_ptr<QQuickWindow> window(
        qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties)));
    if (!window) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    window->resize(o.width, o.height);
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
}

// Where each race row and the way to the next race off stood on the screen in a frame drawn.
using Rows = std::map<QString, double>;

class ListWithTips : public TipsTest {
  protected:
    ListWithTips() {
        host.bestBets = [this] { tips.DownloadTipsOdds(); };
    }
    void SetUp() override { hn::testing::warnings().clear(); }
    void TearDown() override {
        window.reset();
        hn::testing::expectNoWarnings();
    }

    bool open(const hn::testing::Orientation& o) {
        window = openHost(engine, kList, o,
                          {{"list", QVariant::fromValue<QObject*>(&presenter)},
                           {"tips", QVariant::fromValue<QObject*>(&tips)}});
        if (!window) return false;
        list = window->findChild<QQuickItem*>(QStringLiteral("RaceScroll1"));
        QObject::connect(
            window.get(), &QQuickWindow::frameSwapped, window.get(), [this] { frames.push_back(onScreen()); },
            Qt::DirectConnection);
        return list != nullptr;
    }
    // Answers the start's requests as the network would: the rows and the tips come in one build.
    void loadDay(int news) {
        http.reply("probe/", 200);
        http.reply("races/lists/0/", 200, day(news));
        presenter.startCheckInternet("Loading", 3);
        for (int i = 0; i < 10; ++i) {
            http.deliver();
            step();
        }
    }
    void step() {
        clock.runFrame();
        clock.advance(0.3);
        QTest::qWait(40);
    }
    void passTime() {
        for (int i = 0; i < 10; ++i)
            step();
    }
    // Settled a little way into the rows, as a fling leaves the list and its owner keeps the place.
    void scrollIntoTheRows() {
        ASSERT_NE(header(), nullptr);
        list->setProperty("contentY", list->property("originY").toDouble() + header()->height() - 60);
        presenter.rememberScroll(list->property("scrollFraction").toDouble());
        QTest::qWait(100);
    }
    // The same day parsed again with other tips, as a refresh brings them.
    void refreshTips(int news) {
        ASSERT_TRUE(context.races().SetRacesJasonFile(QString::fromUtf8(day(news)), false, false));
        tips.DownloadTipsOdds();
        QTest::qWait(200);
    }
    Rows onScreen() const {
        Rows rows;
        const auto add = [&](QQuickItem* item, const QString& name) {
            if (!item->isVisible()) return;
            const QRectF box = item->mapRectToItem(list, item->boundingRect());
            if (box.bottom() <= 0 || box.top() >= list->height()) return;
            rows[name] = item->mapToScene({0, 0}).y();
        };
        // The rows are the list's, not the window's children: walk what is drawn.
        std::vector<QQuickItem*> items{list};
        while (!items.empty()) {
            QQuickItem* item = items.back();
            items.pop_back();
            const QList<QQuickItem*> children = item->childItems();
            items.insert(items.end(), children.begin(), children.end());
            if (item->objectName() == QLatin1String("RaceItemBtn"))
                add(item, QStringLiteral("race %1").arg(item->parentItem()->property("raceIndex").toInt()));
            else if (item->objectName() == QLatin1String("NextRaceBtn"))
                add(item, QStringLiteral("next race off"));
        }
        return rows;
    }
    // Every frame drawn from `from` on shows each row of `expected` that it shows where it stood.
    void expectStill(const Rows& expected, std::size_t from, const std::string& tag) {
        ASSERT_FALSE(expected.empty()) << tag;
        ASSERT_GT(frames.size(), from) << tag << ": nothing drawn";
        for (std::size_t f = from; f < frames.size(); ++f)
            for (const auto& [race, y] : expected) {
                if (!frames[f].count(race)) continue;
                EXPECT_EQ(frames[f].at(race), y)
                    << tag << ", " << race.toStdString() << ", frame " << f - from;
            }
        EXPECT_EQ(frames.back().count(expected.begin()->first), 1U)
            << tag << ": " << expected.begin()->first.toStdString() << " left the screen";
    }
    // The tips at the top of the list.
    QQuickItem* header() const { return list->property("headerItem").value<QQuickItem*>(); }
    double fromTop() const {
        return list->property("contentY").toDouble() - list->property("originY").toDouble();
    }

    hn::testing::ViewEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* list = nullptr;
    std::vector<Rows> frames;
};

} // namespace
} // namespace hn::test

namespace hn::testing {
void PrintTo(const Orientation& o, std::ostream* out) {
    *out << o.tag;
}
} // namespace hn::testing

namespace hn::test {
namespace {

class Arriving : public ListWithTips, public ::testing::WithParamInterface<hn::testing::Orientation> {};

TEST_P(Arriving, RowsStandStillFromTheFirstFrameThatShowsThem) {
    ASSERT_TRUE(open(GetParam()));
    loadDay(1);
    std::size_t first = 0;
    while (first < frames.size() && frames[first].empty())
        ++first;
    ASSERT_LT(first, frames.size()) << "no row was drawn";
    expectStill(frames[first], first, GetParam().tag);
    EXPECT_EQ(fromTop(), 0);
}

TEST_P(Arriving, AListAtItsTopStaysThereAsTheTipsGrow) {
    ASSERT_TRUE(open(GetParam()));
    loadDay(1);
    ASSERT_EQ(fromTop(), 0);
    refreshTips(5);
    EXPECT_EQ(fromTop(), 0);
}

// A card opened from the rows and closed again: the list is built again, and shows the rows where
// the user left them from its first frame on.
TEST_P(Arriving, RowsComeBackWhereTheUserLeftThem) {
    ASSERT_TRUE(open(GetParam()));
    loadDay(3);
    scrollIntoTheRows();
    const Rows left = onScreen();

    const double tips = header()->height();
    presenter.DissmissRacePanel();
    passTime();
    // Away, the tips keep their size, so that nothing is laid out again as the list comes back.
    EXPECT_EQ(header()->height(), tips);
    const std::size_t from = frames.size();
    presenter.SetRacePanelProperties();
    passTime();
    std::size_t first = from;
    while (first < frames.size() && frames[first].empty())
        ++first;
    ASSERT_LT(first, frames.size()) << "no row was drawn";
    EXPECT_EQ(frames[first], left);
    expectStill(left, first, GetParam().tag);
}

INSTANTIATE_TEST_SUITE_P(Both, Arriving, ::testing::ValuesIn(hn::testing::kOrientations),
                         [](const auto& info) { return std::string(info.param.tag); });

// How many stories the tips have after a refresh.
struct Change {
    const char* tag;
    int news;
};
void PrintTo(const Change& c, std::ostream* out) {
    *out << c.tag;
}
const Change kChanges[] = {{"MoreStories", 5}, {"FewerStories", 1}, {"NoStories", 0}};

class Changing : public ListWithTips,
                 public ::testing::WithParamInterface<std::tuple<hn::testing::Orientation, Change>> {};

TEST_P(Changing, TipsThatChangeMoveNoRowTheUserScrolledTo) {
    const auto& [orientation, change] = GetParam();
    ASSERT_TRUE(open(orientation));
    loadDay(3);
    scrollIntoTheRows();
    const Rows before = onScreen();
    const std::size_t from = frames.size();
    refreshTips(change.news);
    expectStill(before, from, change.tag);
}

INSTANTIATE_TEST_SUITE_P(Both, Changing,
                         ::testing::Combine(::testing::ValuesIn(hn::testing::kOrientations),
                                            ::testing::ValuesIn(kChanges)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).tag) + "_" +
                                    std::get<1>(info.param).tag;
                         });

// A finger held on a race row while a refresh changes the tips, with the list at its top or scrolled
// into the rows: the rows stand still under the finger, and lifting it opens the race it pressed. A
// list at its top goes back there once the finger lifts.
struct Place {
    const char* tag;
    bool scrolled;
};
void PrintTo(const Place& p, std::ostream* out) {
    *out << p.tag;
}
const Place kPlaces[] = {{"AtTheTop", false}, {"InTheRows", true}};
const Change kHeldChanges[] = {{"MoreStories", 4}, {"NoStories", 0}};

class Held : public ListWithTips, public ::testing::WithParamInterface<std::tuple<Place, Change>> {};

TEST_P(Held, RowsStayUnderAHeldFingerThatThenOpensItsRace) {
    const auto& [place, change] = GetParam();
    const std::string tag = std::string(place.tag) + ", " + change.tag;
    ASSERT_TRUE(open(hn::testing::kOrientations[0]));
    loadDay(1);
    if (place.scrolled) scrollIntoTheRows();
    // The race rows on the screen, and the first of them that shows its top, where the finger goes.
    const double top = list->mapToScene({0, 0}).y();
    Rows races;
    QString race;
    for (const auto& [name, y] : onScreen()) {
        if (!name.startsWith(QLatin1String("race "))) continue;
        races[name] = y;
        if (y >= top && (race.isEmpty() || y < races[race])) race = name;
    }
    ASSERT_FALSE(race.isEmpty()) << tag << ": no race row shows its top";
    const QPoint finger(window->width() / 2, int(races[race]) + 30);
    ASSERT_LT(finger.y(), window->height()) << tag;

    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, finger);
    QTest::qWait(100); // past the list's press delay
    const std::size_t from = frames.size();
    refreshTips(change.news);
    expectStill(races, from, tag);

    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, finger);
    passTime();
    EXPECT_EQ(host.log.filter(QStringLiteral("race card")),
              QStringList{QStringLiteral("race card ") + race.mid(5)})
        << tag;
    if (!place.scrolled) {
        EXPECT_EQ(fromTop(), 0) << tag;
    }
}

INSTANTIATE_TEST_SUITE_P(Portrait, Held,
                         ::testing::Combine(::testing::ValuesIn(kPlaces), ::testing::ValuesIn(kHeldChanges)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).tag) + "_" +
                                    std::get<1>(info.param).tag;
                         });

// The tips feed in a panel that a card covering it hides.
const QByteArray kFeed = R"(
import QtQuick
import QtQuick.Window
import Hoofnote.Tips
Window {
    id: window
    required property TipsPresenter tips
    required property bool landscape
    property alias panelShown: panel.visible
    visible: true
    Item {
        id: panel
        anchors.fill: parent
        TipsFeed { anchors.fill: parent; presenter: window.tips; landscape: window.landscape }
    }
}
)";

class HiddenFeed : public TipsTest, public ::testing::WithParamInterface<hn::testing::Orientation> {
  protected:
    void SetUp() override { hn::testing::warnings().clear(); }
    void TearDown() override {
        window.reset();
        hn::testing::expectNoWarnings();
    }
    bool open(const hn::testing::Orientation& o) {
        window = openHost(engine, kFeed, o, {{"tips", QVariant::fromValue<QObject*>(&tips)}});
        if (!window) return false;
        feed = window->findChild<QQuickItem*>(QStringLiteral("TipsFeedScroll"));
        return feed != nullptr;
    }
    // Each row the feed has made, by its place in the feed: its kind, top and height.
    std::map<int, std::tuple<std::string, double, double>> rows() const {
        std::map<int, std::tuple<std::string, double, double>> out;
        for (QQuickItem* row : feed->property("contentItem").value<QQuickItem*>()->childItems())
            if (const QVariant kind = row->property("kind"); kind.isValid())
                out[row->property("index").toInt()] = {kind.toString().toStdString(), row->y(),
                                                       row->height()};
        return out;
    }

    hn::testing::ViewEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* feed = nullptr;
};

TEST_P(HiddenFeed, RowsKeepTheirSizeAndPlaceWhileThePanelIsHidden) {
    ASSERT_TRUE(open(GetParam()));
    load(day(1), 1);
    tips.SetTipsRacesScroll();
    QTest::qWait(100);
    const auto shown = rows();
    ASSERT_GT(shown.size(), 2U);
    QSignalSpy grown(feed, SIGNAL(contentHeightChanged()));

    window->setProperty("panelShown", false);
    QTest::qWait(100);
    EXPECT_EQ(rows(), shown) << "hidden";
    window->setProperty("panelShown", true);
    QTest::qWait(100);
    EXPECT_EQ(rows(), shown) << "shown again";
    EXPECT_EQ(grown.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Both, HiddenFeed, ::testing::ValuesIn(hn::testing::kOrientations),
                         [](const auto& info) { return std::string(info.param.tag); });

} // namespace
} // namespace hn::test

int main(int argc, char** argv) {
    return hn::testing::runWindowTests(argc, argv);
}
