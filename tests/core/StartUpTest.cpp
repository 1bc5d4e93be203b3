// The start of a run, the message service, the web page address rule and the screen fitting.
#include "core/StartUp.h"
#include "CoreFixture.h"
#include "core/ScreenAnchoring.h"
#include "core/ScreenFit.h"
#include "support/IdlePorts.h"

#include <QFile>

namespace hn::test {
namespace {

using StartUpTest = CoreTest;

// A missing launch counter starts at 1 after the first Start(). The text "null", not an empty
// string, marks absent credentials, both in the store and in the shared data. The scene is checked
// only after settle(), since Start() leaves the rest of the work to finish later.
TEST_F(StartUpTest, FirstRunStoresNoCredentialsAndCountsTheLaunch) {
    StartUp(&context, &scenes).Start();
    // The default of -1 differs from any real count, so a key that was never written can't pass as
    // a stored number.
    EXPECT_EQ(prefs.getInt(QStringLiteral("LogInCount"), -1), 1);
    EXPECT_EQ(store.get(QStringLiteral("ZelkoUserName")), "null");
    EXPECT_EQ(data.ZelkoSavedPassword, "null");
    settle();
    EXPECT_EQ(scenes.scene(), SceneFlow::kRaceLoading);
}

// A user name without a password is treated as no login: the saved name in data reads "null". The
// stored "ann" stays as it was, because with the counter already at 1 this is not a first run, so
// the store isn't overwritten. The launch is still counted, from 1 to 2.
TEST_F(StartUpTest, HalfSavedCredentialsCountAsNone) {
    prefs.setInt(QStringLiteral("LogInCount"), 1);
    store.set(QStringLiteral("ZelkoUserName"), QStringLiteral("ann"));
    store.set(QStringLiteral("ZelkoPassword"), QString());
    StartUp(&context, &scenes).Start();
    EXPECT_EQ(prefs.getInt(QStringLiteral("LogInCount"), -1), 2);
    EXPECT_EQ(data.ZelkoSavedUserName, "null");
    EXPECT_EQ(store.get(QStringLiteral("ZelkoUserName")), "ann");
}

// The wait is bracketed: at 19.5 seconds no scene has been loaded, and at 20.5 the run goes on to
// race loading. The location status is still Initializing at the end, so it is the timeout that
// moves the run on and not a late answer from the service.
TEST_F(StartUpTest, LocationThatNeverSettlesTimesOutAfterTwentySeconds) {
    location.force(LocationService::Status::Initializing);
    StartUp startUp(&context, &scenes);
    startUp.Start();
    clock.advance(19.5);
    // Events are processed after each advance, so that anything the clock has made due is
    // delivered before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(scenes.loads(), 0);
    clock.advance(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(scenes.scene(), SceneFlow::kRaceLoading);
    EXPECT_EQ(location.status(), LocationService::Status::Initializing);
}

// The panel is asked for with mode 3 and then mode 1 while it is up, and the second request must
// not replace the first. The counters show which mode the retry used: MVPAndroidNonBetMsgCount
// goes from 2 to 1, while MVPSignOutNormalMsgCount stays 0.
TEST_F(StartUpTest, NoInternetPanelKeepsItsFirstModeAndRetriesByIt) {
    data.MVPAndroidNonBetMsgCount = 2;
    messages.BringInNoInterntPanel(3);
    messages.BringInNoInterntPanel(1);
    // The hold lives in tap until the end of the test, so EventTriggered reading false below comes
    // from the retry itself and not from tap going out of scope.
    auto tap = data.EventTriggered.hold();
    messages.OnTryAgainBtnClicked();
    EXPECT_FALSE(messages.noInternetShown());
    EXPECT_FALSE(data.EventTriggered);
    EXPECT_EQ(data.MVPSignOutNormalMsgCount, 0);
    EXPECT_EQ(data.MVPAndroidNonBetMsgCount, 1);
    settle();
    EXPECT_EQ(scenes.scene(), SceneFlow::kRaceLoading);

    messages.BringInMessagePanel(QStringLiteral("No races"), QStringLiteral("None today"), 1);
    messages.BringInMessagePanel(QStringLiteral("No races"), QStringLiteral("None today"), 7);
    messages.MessagePanelOKClicked();
    settle();
    EXPECT_EQ(scenes.scene(), SceneFlow::kRaceLoading);
}

// Buttons are numbered from 0 in the order of dialogButtons(). Button 0, the refusal, opens
// nothing; button 1 opens the settings address. The dialog is put up again before the second
// press, because a press ends it.
TEST_F(StartUpTest, LocationDialogSecondButtonOpensTheAppsSettings) {
    messages.ShowLocationDialog();
    EXPECT_EQ(messages.dialogTitle(),
              QStringLiteral("Allow \"The Hoofnote\" to access your location while you use this app"));
    EXPECT_EQ(messages.dialogButtons(),
              (QStringList{QStringLiteral("Don\u2019t Allow"), QStringLiteral("Allow")}));
    messages.OnDialogButtonClicked(0);
    EXPECT_TRUE(device.openedUrls().isEmpty());
    messages.ShowLocationDialog();
    messages.OnDialogButtonClicked(1);
    EXPECT_EQ(device.openedUrls(), QStringList{QStringLiteral("app-settings:")});
    EXPECT_FALSE(messages.dialogShown());
}

TEST_F(StartUpTest, RateTheAppOpensTheStorePageOnlyFromItsFirstButton) {
    data.apdroidAppUrl = QStringLiteral("https://store.test/hoofnote");
    // The button that opens the page comes last because openedUrls() keeps growing over the loop:
    // the list must still be empty after buttons 1 and 2, and hold one entry after button 0.
    for (int button : {1, 2, 0}) {
        messages.ShowRateTheAppPopUp();
        EXPECT_EQ(messages.dialogTitle(), "Like this app?");
        EXPECT_EQ(messages.dialogMessage(), "Please rate to support future updates!");
        EXPECT_EQ(messages.dialogButtons(), (QStringList{QStringLiteral("Rate app"), QStringLiteral("later"),
                                                         QStringLiteral("No, thanks")}));
        messages.OnDialogButtonClicked(button);
        EXPECT_FALSE(messages.dialogShown());
        EXPECT_EQ(device.openedUrls().size(), button == 0 ? 1 : 0) << button;
    }
    EXPECT_EQ(device.openedUrls().first(), "https://store.test/hoofnote");
}

// Accepted are http and https addresses, and a bare page name such as "feedback.html". Any slash
// in a name without a scheme is refused, so "pages/a.html" fails as "../secret.html" does, and so
// are the other schemes tried and the empty string.
TEST(WebPageAddresses, OnlyWebAddressesAndPlainPageNames) {
    const struct {
        const char* url;
        bool ok;
    } cases[] = {{"https://example.test/a", true}, {"http://127.0.0.1:9/web/", true},
                 {"feedback.html", true},          {"file:///etc/passwd", false},
                 {"../secret.html", false},        {"pages/a.html", false},
                 {"javascript:alert(1)", false},   {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(WebPageViewer::IsLoadable(QString::fromUtf8(c.url)), c.ok) << c.url;
}

// A bare page name resolves to the application's resources. The same place is written
// "qrc:/pages/" as a URL and ":/pages/" as a QFile path, hence the two spellings.
TEST_F(StartUpTest, APackagedPageOpensWithItsScriptAndPicture) {
    web.Call_WebView(QStringLiteral("about.html"), true);
    EXPECT_EQ(web.url().toString(), "qrc:/pages/about.html");
    EXPECT_EQ(web.title(), "The Hoofnote");
    for (const char* companion : {"about.html", "about.js", "about.jpg"})
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/pages/") + QLatin1String(companion))) << companion;
    web.CloseWebView();
    // Blanks travel as "%20"; the bar over a page of the web shows no address.
    web.Call_WebView(QStringLiteral("http://127.0.0.1:8080/web/a b.html"), true);
    // The fully encoded form is needed here, as QUrl's default text form would show "%20" as a
    // blank again.
    EXPECT_EQ(web.url().toString(QUrl::FullyEncoded), "http://127.0.0.1:8080/web/a%20b.html");
    EXPECT_EQ(web.title(), "");
}

// A refused address must leave the same state as a page that was opened and closed: one close
// counted, the remembered back button number reset to -1 and the held EventTriggered released.
// Otherwise the screens would stay blocked behind a page that never appeared.
TEST_F(StartUpTest, ARefusedAddressClosesAsThePageWould) {
    data.BeforeWebViewOpenBackBtnNo = 4;
    auto tap = data.EventTriggered.hold();
    web.Call_WebView(QStringLiteral("file:///etc/hosts"), true);
    EXPECT_FALSE(web.shown());
    EXPECT_EQ(web.closes(), 1);
    EXPECT_EQ(data.BeforeWebViewOpenBackBtnNo, -1);
    EXPECT_FALSE(data.EventTriggered);
}

TEST_F(StartUpTest, ClosingWithNoPageOpenStillFreesTheScreensAndPutsBackTheBar) {
    // Records each bar that is drawn as its number, a blank and its heading, so that one string
    // comparison checks both values.
    struct Bar : hn::testing::IdleAccount {
        QStringList drawn;
        void SetZelkoTopObject(int no, QString heading, QString) override {
            drawn << QString::number(no) + QLatin1Char(' ') + heading;
        }
    } bar;
    context.ports().account = &bar;
    web.Call_WebView(QStringLiteral("about.html"), true);
    web.CloseWebView();
    // Forgets the bars drawn while the page opened and closed, leaving only the one restored by
    // the next close.
    bar.drawn.clear();
    // No page up now; a bar put up since is the one the next close restores.
    data.BeforeWebViewOpenBackBtnNo = 4;
    data.BeforeWebViewOpenZelkoHeading = QStringLiteral("MY ACCOUNT");
    auto tap = data.EventTriggered.hold();
    web.CloseWebView();
    EXPECT_EQ(bar.drawn, QStringList{QStringLiteral("4 MY ACCOUNT")});
    EXPECT_EQ(data.BeforeWebViewOpenBackBtnNo, -1);
    EXPECT_FALSE(data.EventTriggered);
    EXPECT_EQ(web.closes(), 1); // only the page that was open counts as closed
    // The previous close released the flag, so it is held afresh to show that the second way of
    // closing releases it too.
    tap = data.EventTriggered.hold();
    web.CloseWebviewOnTermsAndCondition();
    EXPECT_FALSE(data.EventTriggered);
    // bar is local to this test while the context belongs to the fixture, so the pointer is
    // removed before bar is destroyed.
    context.ports().account = nullptr;
}

// Widths are compared within 2 units, but the top edge is exact: a height of 1920 gives 1584. The
// landscape area is centred on zero, so its left edge is the negative of its right edge.
TEST_F(StartUpTest, MeasurementOfAPortraitPhone) {
    ScreenFit::Measure(data, 1080, 1920, false, false);
    EXPECT_NEAR(data.I5CamPortNewMaxX - data.I5CamPortNewMinX, AnchoringEzElemant::PORTRAIT_CAM_AREA_WIDTH,
                2);
    EXPECT_FLOAT_EQ(data.I5CamPortNewMaxY, 1584);
    EXPECT_NEAR(data.I5CamLandNewMaxX - data.I5CamLandNewMinX, AnchoringEzElemant::LANDSCAPE_CAM_AREA_WIDTH,
                2);
    EXPECT_FLOAT_EQ(data.I5CamLandNewMinX, -data.I5CamLandNewMaxX);
}

} // namespace
} // namespace hn::test
