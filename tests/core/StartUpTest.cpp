// The start of a run, the message service, the web page address rule and the screen fitting.
#include "core/StartUp.h"
#include "CoreFixture.h"
#include "core/ScreenFit.h"

namespace hn::test {
namespace {

using StartUpTest = CoreTest;

TEST_F(StartUpTest, FirstRunStoresNoCredentialsAndCountsTheLaunch) {
    StartUp(&context, &scenes).Start();
    EXPECT_EQ(prefs.getInt(QStringLiteral("LogInCount"), -1), 1);
    EXPECT_EQ(store.get(QStringLiteral("ZelkoUserName")), "null");
    EXPECT_EQ(data.ZelkoSavedPassword, "null");
    settle();
    EXPECT_EQ(scenes.scene(), SceneFlow::kRaceLoading);
}

TEST_F(StartUpTest, HalfSavedCredentialsCountAsNone) {
    prefs.setInt(QStringLiteral("LogInCount"), 1);
    store.set(QStringLiteral("ZelkoUserName"), QStringLiteral("ann"));
    store.set(QStringLiteral("ZelkoPassword"), QString());
    StartUp(&context, &scenes).Start();
    EXPECT_EQ(prefs.getInt(QStringLiteral("LogInCount"), -1), 2);
    EXPECT_EQ(data.ZelkoSavedUserName, "null");
    EXPECT_EQ(store.get(QStringLiteral("ZelkoUserName")), "ann");
}

TEST_F(StartUpTest, LocationThatNeverSettlesTimesOutAfterTwentySeconds) {
    location.force(LocationService::Status::Initializing);
    StartUp startUp(&context, &scenes);
    startUp.Start();
    clock.advance(19.5);
    QCoreApplication::processEvents();
    EXPECT_EQ(scenes.loads(), 0);
    clock.advance(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(scenes.scene(), SceneFlow::kRaceLoading);
    EXPECT_EQ(location.status(), LocationService::Status::Initializing);
}

TEST_F(StartUpTest, NoInternetPanelKeepsItsFirstModeAndRetriesByIt) {
    data.MVPAndroidNonBetMsgCount = 2;
    messages.BringInNoInterntPanel(3);
    messages.BringInNoInterntPanel(1);
    data.EventTriggered = true;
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

TEST_F(StartUpTest, LocationDialogSecondButtonOpensTheAppsSettings) {
    messages.ShowDialogAppPopUp(MessagePopUp::locationTitle(), MessagePopUp::locationMessage(),
                                MessagePopUp::locationDontAllow(), MessagePopUp::locationAllow());
    messages.OnDialogButtonClicked(0);
    EXPECT_TRUE(device.openedUrls().isEmpty());
    messages.ShowDialogAppPopUp(QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("a"),
                                QStringLiteral("b"));
    messages.OnDialogButtonClicked(1);
    EXPECT_EQ(device.openedUrls(), QStringList{QStringLiteral("app-settings:")});
    EXPECT_FALSE(messages.dialogShown());
}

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

TEST_F(StartUpTest, ARefusedAddressClosesAsThePageWould) {
    data.BeforeWebViewOpenBackBtnNo = 4;
    data.EventTriggered = true;
    web.Call_WebView(QStringLiteral("file:///etc/hosts"), true);
    EXPECT_FALSE(web.shown());
    EXPECT_EQ(web.closes(), 1);
    EXPECT_EQ(data.BeforeWebViewOpenBackBtnNo, -1);
    EXPECT_FALSE(data.EventTriggered);
}

TEST(ScreenFit, NotchedAspectAndFittingOfPhonesAndTablets) {
    EXPECT_TRUE(ThisPlatform::IsIphoneX(2436, 1125));
    EXPECT_TRUE(ThisPlatform::IsIphoneX(1080, 2340));
    EXPECT_FALSE(ThisPlatform::IsIphoneX(2220, 1080));
    EXPECT_FALSE(ThisPlatform::IsIphoneX(1920, 1080));
    EXPECT_FALSE(ThisPlatform::IsIphoneX(2200, 1000));
    // 16:9 and 19.5:9 phones keep the design width; a 4:3 tablet is fitted by height and grows wider.
    EXPECT_DOUBLE_EQ(ScreenFit::LayoutSize(1080, 1920, false).width(), 390);
    EXPECT_DOUBLE_EQ(ScreenFit::LayoutSize(1170, 2532, false).width(), 390);
    EXPECT_GT(ScreenFit::LayoutSize(1170, 2532, false).height(), 693);
    const QSizeF tablet = ScreenFit::LayoutSize(1536, 2048, false);
    EXPECT_NEAR(tablet.height(), 390 * 16.0 / 9.0, 1e-6);
    EXPECT_GT(tablet.width(), 390);
}

TEST_F(StartUpTest, MeasurementOfAPortraitPhone) {
    ScreenFit::Measure(data, 1080, 1920, false);
    EXPECT_NEAR(data.I5CamPortNewMaxX - data.I5CamPortNewMinX, ScreenFit::kPortraitDesignWorld, 2);
    EXPECT_FLOAT_EQ(data.I5CamPortNewMaxY, 1584);
    EXPECT_NEAR(data.I5CamLandNewMaxX - data.I5CamLandNewMinX, ScreenFit::kLandscapeDesignWorld, 2);
    EXPECT_FLOAT_EQ(data.I5CamLandNewMinX, -data.I5CamLandNewMaxX);
}

} // namespace
} // namespace hn::test
