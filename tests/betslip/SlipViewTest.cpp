// The slip's view offscreen in both orientations: it loads without a QML warning, draws the
// presenter's texts, and leaves a picture of itself when HOOFNOTE_SHOTS names a folder.
#include "SlipHostDouble.h"
#include "betslip/BetReceiptPresenter.h"
#include "betslip/BetSlipPresenter.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "support/ViewHarness.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Drives a real presenter over scripted services, then loads the slip's view once for each
// orientation and reads the drawn total back out of the QML tree. The stake is entered and the
// clock run on before any view exists, so each view is judged by what it shows when it first binds
// to a presenter that already holds a bet. Both views share the one presenter and the one engine.
Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_BetSlipPlugin)

namespace hn::betslip {
namespace {

TEST(SlipView, DrawsTheSlipInBothOrientations) {
    int argc = 1;
    // A writable array, since argv takes char* and not a literal. Qt refers to argc and argv for
    // as long as the application lives, so both are declared before it.
    char name[] = "betslip_view";
    char* argv[] = {name};
    QGuiApplication app(argc, argv);
    // Collecting starts before the engine exists, so that warnings raised while the QML loads
    // count in the check at the end.
    hn::testing::collectWarnings();

    Clock clock;
    Activity activity;
    Settings settings = Settings::defaults(QStringLiteral("http://127.0.0.1:9/"));
    AppContext context{AppServices{.clock = &clock, .activity = &activity, .settings = &settings}};
    context.data().IsAndroidNonBetting = false;
    context.data().sessionStore().signIn(QStringLiteral("T"), context.data().Token_Signature,
                                         QStringLiteral("demo"));
    context.data().amount = QStringLiteral("250.00");
    context.data().BetEachWayString = QStringLiteral("Each-way 1/5 odds, places 1-2-3");
    ScriptedHost host{clock};
    BetReceiptPresenter receipt{context, host};
    BetSlipPresenter slip{context, host, receipt};
    slip.BringInBetSlipPanel("Harrow Gold", "7/2", "OUT1");
    slip.eachWayClicked();
    slip.stakeCommitted("5");
    // A hundred frames of 0.05 make five seconds on the app's clock, without real waiting.
    for (int i = 0; i < 100; ++i) {
        clock.runFrame();
        clock.advance(0.05);
    }

    hn::testing::ViewEngine engine;
    for (const hn::testing::Orientation& o : hn::testing::kOrientations) {
        hn::testing::OrientedView view(engine, "Hoofnote.BetSlip", "BetSlipView", &slip, o);
        QQuickItem* item = view.item();
        ASSERT_TRUE(item) << view.error().toStdString();
        view.show(50);
        auto* total = item->findChild<QQuickItem*>(QStringLiteral("TotStakeValTxt"));
        ASSERT_TRUE(total);
        // Each-way makes two bets of the stake: 5 x 2 = 10. The text is right only if both the
        // click and the stake reached the total.
        EXPECT_EQ(total->property("text").toString(), "£10.00");
        view.shot(QStringLiteral("betslip-%1").arg(QLatin1String(o.tag)));
    }
    hn::testing::expectNoWarnings();
}

} // namespace
} // namespace hn::betslip
