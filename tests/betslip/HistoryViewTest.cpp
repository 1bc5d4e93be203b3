// The bet history's view offscreen in both orientations: it loads without a QML warning, draws the
// rows and an opened bet's details, leaves a picture of itself when HOOFNOTE_SHOTS names a folder,
// and, shown again by a turn, stands at the place kept while the other orientation was up.
#include "HistoryFixture.h"
#include "support/ViewHarness.h"

#include <QGuiApplication>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_BetSlipPlugin)

namespace hn::betslip {
namespace {

// The visible texts of the items with this name, through the drawn tree (list delegates included).
QStringList texts(QQuickItem* item, const QString& name) {
    QStringList out;
    if (!item->isVisible()) return out;
    if (item->objectName() == name) out << item->property("text").toString();
    for (QQuickItem* child : item->childItems())
        out << texts(child, name);
    return out;
}

TEST_F(HistoryFixture, ViewDrawsTheListAndAnOpenedBetInBothOrientations) {
    int argc = 1;
    char name[] = "betslip_history_view";
    char* argv[] = {name};
    QGuiApplication app(argc, argv);
    hn::testing::collectWarnings();

    openHistory();
    answerServerTime();
    http.answer(200, summary(1, 5));
    http.answer(200, betDetail("Single", "S", "12.50", "Winter Parade", "E"));
    http.answer(200, betDetail("Double", "A", nullptr, "Old Almanac", "W", 2));
    http.answer(200, betDetail("Single", "S", "0.00", "Salt Meadow"));
    http.answer(200, betDetail("Single", "A", nullptr, "Harrow Gold"));
    http.answer(200, betDetail("Single", "X", nullptr, "Ferry Road", "P"));
    settle();
    history.rowClicked(2);

    hn::testing::ViewEngine engine;
    for (const hn::testing::Orientation& o : hn::testing::kOrientations) {
        hn::testing::OrientedView view(engine, "Hoofnote.BetSlip", "BetHistoryView", &history, o);
        QQuickItem* item = view.item();
        ASSERT_TRUE(item) << view.error().toStdString();
        view.show(50);
        EXPECT_EQ(texts(item, "BetHistorySubHead"), QStringList{"Shows horse racing bets from last 7 days"});
        EXPECT_TRUE(texts(item, "BetStatusTxt").contains("Win £12.50"));
        EXPECT_TRUE(texts(item, "BetDesTxt").contains("Old Almanac@7/2"));
        view.shot(QStringLiteral("bet-history-%1").arg(QLatin1String(o.tag)));
    }

    // Two roots, both built: the one a turn shows again takes the place kept while the other was up.
    QQmlComponent roots(&engine);
    roots.setData(R"(
        import QtQuick
        import QtQuick.Window
        import Hoofnote.BetSlip
        Window {
            id: window
            required property BetHistoryPresenter history
            property bool landscape: false
            width: 693; height: 300; visible: true
            Item {
                visible: !window.landscape
                width: 390; height: 300
                BetHistoryView { objectName: "Portrait"; anchors.fill: parent; presenter: window.history }
            }
            Item {
                visible: window.landscape
                width: 693; height: 240
                BetHistoryView { objectName: "Landscape"; anchors.fill: parent; presenter: window.history; landscape: true }
            }
        })",
                  QUrl(QStringLiteral("qrc:/test/Roots.qml")));
    std::unique_ptr<QObject> window(
        roots.createWithInitialProperties({{"history", QVariant::fromValue<QObject*>(&history)}}));
    ASSERT_TRUE(window) << roots.errorString().toStdString();
    QTest::qWait(50);
    auto list = [&](const char* root) {
        return window->findChild<QQuickItem*>(QLatin1String(root))
            ->findChild<QQuickItem*>(QStringLiteral("BetHistoryScroll"));
    };
    QQuickItem* landscape = list("Landscape");
    const double range = landscape->property("contentHeight").toDouble() - landscape->height();
    ASSERT_GT(range, 0);
    history.setScrollFraction(0.5);
    window->setProperty("landscape", true);
    EXPECT_NEAR(landscape->property("contentY").toDouble() + landscape->property("topMargin").toDouble(),
                0.5 * range, 0.5);
    hn::testing::expectNoWarnings();
}

} // namespace
} // namespace hn::betslip
