// The slip's page across a turn. Both roots show one presenter; focusing the stake brings the totals
// into sight on the page on screen only, and a page that a turn shows again stands where the
// presenter says the user left off: at its own totals, or at the share of the page scrolled to.
#include "SlipHostDouble.h"
#include "betslip/BetReceiptPresenter.h"
#include "betslip/BetSlipPresenter.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "support/ViewHarness.h"

#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_BetSlipPlugin)

namespace hn::betslip {
namespace {

// Two roots, one shown at a time, each with the slip in its orientation's width, both short enough
// that their pages scroll.
const QByteArray kRoots = R"(
import QtQuick
import QtQuick.Window
import Hoofnote.BetSlip
Window {
    id: window
    required property BetSlipPresenter slip
    property bool landscape: false
    width: 693; height: 480; visible: true
    Item {
        objectName: "PGui"
        width: 390; height: 480
        visible: !window.landscape
        BetSlipView { anchors.fill: parent; presenter: window.slip }
    }
    Item {
        objectName: "LGui"
        width: 693; height: 330
        visible: window.landscape
        BetSlipView { anchors.fill: parent; presenter: window.slip; landscape: true }
    }
}
)";

class SlipTurn : public hn::testing::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        context.data().IsAndroidNonBetting = false;
        context.data().sessionStore().signIn(QStringLiteral("T"), context.data().Token_Signature,
                                             QStringLiteral("demo"));
        context.data().amount = QStringLiteral("250.00");
        slip.BringInBetSlipPanel("Harrow Gold", "7/2", "OUT1");
        ASSERT_NE(open(kRoots, {{"slip", QVariant::fromValue<QObject*>(&slip)}}), nullptr);
        QTest::qWait(50);
        portrait = page("PGui");
        landscape = page("LGui");
        ASSERT_TRUE(portrait && landscape);
        ASSERT_GT(range(portrait), 0) << "the portrait page must scroll";
        ASSERT_GT(range(landscape), 0) << "the landscape page must scroll";
    }

    QQuickItem* page(const char* root) const {
        auto* r = window->findChild<QQuickItem*>(QLatin1String(root));
        return r ? r->findChild<QQuickItem*>(QStringLiteral("ZelkoBetScroll")) : nullptr;
    }
    static double y(QQuickItem* page) { return page->property("contentY").toDouble(); }
    static double range(QQuickItem* page) {
        return page->property("contentHeight").toDouble() - page->height();
    }
    static double totalsY(QQuickItem* page) {
        QVariant at;
        QMetaObject::invokeMethod(page, "totalsY", Q_RETURN_ARG(QVariant, at));
        return at.toDouble();
    }
    void turn(bool toLandscape) {
        window->setProperty("landscape", toLandscape);
        QTest::qWait(20);
    }
    // A finger's drag down the page on screen, held still at the end so that it does not fling.
    void dragDown(QQuickItem* page, int by) {
        const QPoint from = page->mapToScene(QPointF(page->width() / 2, page->height() * 0.2)).toPoint();
        const QPoint to = from + QPoint(0, by);
        QTest::mousePress(window.get(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window.get(), from + QPoint(0, by * step / 10), 16);
        QTest::mouseMove(window.get(), to, 200);
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, to, 16);
        QTest::qWait(50);
    }

    Clock clock;
    Activity activity;
    Settings settings = Settings::defaults(QStringLiteral("http://127.0.0.1:9/"));
    AppContext context{AppServices{.clock = &clock, .activity = &activity, .settings = &settings}};
    ScriptedHost host{clock};
    BetReceiptPresenter receipt{context, host};
    BetSlipPresenter slip{context, host, receipt};
    QQuickItem* portrait = nullptr;
    QQuickItem* landscape = nullptr;
};

TEST_F(SlipTurn, TotalsComeIntoSightOnThePageOnScreenAndOnTheOtherWhenATurnShowsIt) {
    ASSERT_GT(totalsY(portrait), 0);
    slip.stakeFocused();
    QTest::qWait(400);
    EXPECT_DOUBLE_EQ(y(portrait), totalsY(portrait));
    EXPECT_EQ(y(landscape), 0) << "the page out of sight does not move";

    turn(true);
    EXPECT_GT(totalsY(landscape), 0);
    EXPECT_DOUBLE_EQ(y(landscape), totalsY(landscape));
}

TEST_F(SlipTurn, APageShownAgainByATurnTakesTheShareTheOtherWasScrolledTo) {
    slip.stakeFocused();
    QTest::qWait(400);
    turn(true);
    const double before = y(landscape);
    dragDown(landscape, 40);
    ASSERT_LT(y(landscape), before);
    EXPECT_FALSE(slip.totalsInSight()) << "the user moved the page";
    const double share = slip.scrollFraction();
    EXPECT_NEAR(share, y(landscape) / range(landscape), 1e-9);

    turn(false);
    EXPECT_NEAR(y(portrait), share * range(portrait), 0.5);
    EXPECT_NE(y(portrait), totalsY(portrait));
}

} // namespace
} // namespace hn::betslip

int main(int argc, char** argv) {
    return hn::testing::runWindowTests(argc, argv);
}
