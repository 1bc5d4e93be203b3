// The main screens' shell: the configuration load behind the race-loading cover, the splash and its
// buttons, the re-trigger, and the consent question.
#include "CoreFixture.h"
#include "core/MainScreenPresenter.h"
#include "data/HexColor.h"

#include "support/Png.h"

namespace hn::test {
namespace {

using hn::testing::png;

const QByteArray kConfigPath = "version/4-nb/quorvel/config/lists/0/";

// The presenter is built over the services that CoreTest holds. The base class is constructed
// first and destroyed last, so the addresses handed over stay valid for the presenter's whole
// life.
struct MainScreen : CoreTest {
    MainScreenPresenter presenter{&context, &messages, &covers, &web, &pictures};

    // Sets what the next load will receive, so it has to run before Start(). Tests call it again
    // before another Start() to change the answer.
    void feed(const QByteArray& json, int status = 200) { http.route(kConfigPath, status, json); }
    // Starts the load and lets the work it set going finish, so the checks that follow see the end
    // state. Tests that need a step in between call Start() or advance the clock themselves.
    void start() {
        presenter.Start();
        settle();
    }
};

// Four ways to fail end alike: an error status with readable JSON, text that is not JSON, a
// defaultDay sent as the number 1 where the feed sends the text "1", and an array nested 100000
// levels deep. Each must raise the panel in mode 3 and take the race-loading cover down.
TEST_F(MainScreen, FailedOrMalformedFeedShowsNoInternetInRetryMode3) {
    // A card-key item nested far deeper than any feed would is malformed, not a crash.
    const QByteArray deep =
        R"({"cardKey":[{"keyBackgroundIndex":)" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}]}";
    for (const auto& [status, body] :
         {std::pair{500, QByteArray("{}")}, std::pair{200, QByteArray("not json")},
          std::pair{200, QByteArray(R"({"defaultDay": 1})")}, std::pair{200, deep}}) {
        // Each body gets its own presenter, so a cover that has gone was taken down by this
        // round's load.
        MainScreenPresenter fresh{&context, &messages, &covers, &web, &pictures};
        feed(body, status);
        fresh.Start();
        settle();
        // The message is cut to 80 bytes because the nested body is over 200000 bytes long.
        EXPECT_TRUE(messages.noInternetShown()) << body.left(80).constData();
        EXPECT_EQ(messages.noInternetMode(), 3);
        EXPECT_FALSE(fresh.raceLoadingShown());
        // Resets the messages between rounds. A panel left up by one body would otherwise satisfy
        // the check for the next.
        messages.SceneChanged();
    }
    // The load went to the non-betting path of the data root.
    EXPECT_EQ(http.sent.front().url, "http://sandbox.test/data/" + kConfigPath);
}

TEST_F(MainScreen, FeedFillsTheSharedStateAndTheCoverGoesWithoutASplash) {
    // An earlier value is planted so that the later check proves the load wrote the address anew.
    data.PostCodeLookUpUrl = QStringLiteral("old");
    // The bookmaker's API is taken only on a host the settings allow.
    feed(R"({"defaultDay":"1","zelkoUrls":[{"SignInUrl":"https://sandbox.test/s","xmlFeedUrl":"https://b/x",
             "PlaceBets":"https://b/p","WalletBalance":"https://sandbox.test.b/w"}],
             "HFN":[{"raceOffPaddock":"https://i/off.png"}],"splashNonBettingFrequency":"3"})");
    start();
    // The feed sends numbers as text: "1" becomes the day code 1, and further down the frequency
    // "3" becomes 3. The code for the time before the next race-off keeps its start value of 100.
    EXPECT_EQ(data.m_RaceDayCode, 1);
    EXPECT_EQ(data.m_RaceDayCodeBeforeNextRaceOff, 100);
    EXPECT_EQ(data.RaceTopTabsList.size(), 7);
    EXPECT_EQ(data.NewTopTabsList.size(), 8);
    EXPECT_EQ(data.SignInUrl, "https://sandbox.test/s");
    // The feed's item has no SignOutUrl, and the field is null afterwards. PlaceBets is null for
    // another reason: its host "b" is not allowed.
    EXPECT_TRUE(data.SignOutUrl.isNull());
    EXPECT_TRUE(data.PlaceBets.isNull());
    // The host "sandbox.test.b" begins with the allowed name but is a different host, so the
    // comparison must cover the whole host and not just its beginning.
    EXPECT_TRUE(data.WalletBalance.isNull());
    // The dictionary still returns the feed's entry for host "b". The host rule shows in the
    // separate address fields, not in this look-up.
    EXPECT_EQ(data.zelkoUrl(QStringLiteral("xmlFeedUrl")), "https://b/x");
    EXPECT_EQ(data.raceOff, "https://i/off.png");
    EXPECT_TRUE(data.noKeyStats.isNull());
    EXPECT_EQ(data.PostCodeLookUpUrl, "http://sandbox.test/data/version/4/hfn/lookup/address/");
    EXPECT_EQ(data.ZelkoNonBettingSplashFrequencey, 3);
    EXPECT_EQ(data.ZelkoNonBettingSplashCount, 0);
    // This feed carries no GDPR item, so no question is pending and push starts with the load.
    // ConsentIsAskedOnceForANewVersion shows it waiting for an answer.
    EXPECT_TRUE(push.initialised());
    EXPECT_FALSE(presenter.raceLoadingShown());
    EXPECT_FALSE(messages.noInternetShown());
}

// The two pictures are kept as the bytes that were sent, not as decoded images, which is why they
// can be compared directly with the PNG data. The index count is the length of keyBackgroundIndex,
// here 2 for "a" and "b".
TEST_F(MainScreen, CardKeyHoldsItsTwoPicturesAsDownloadedUntilTheNextLoad) {
    const QByteArray heading = png(40, 20), background = png(60, 30);
    http.route("/key/heading.png", 200, heading);
    http.route("/key/background.png", 200, background);
    feed(R"({"cardKey":[{"headingImage":"http://sandbox.test/key/heading.png",
             "keyBackgroundImage":"http://sandbox.test/key/background.png","keyBackgroundIndex":["a","b"]}]})");
    start();
    EXPECT_EQ(data.KeyBackGroudIndexCount, 2);
    EXPECT_EQ(data.KeyFlagHeadTexture, heading);
    EXPECT_EQ(data.KeyFlagTextures, background);

    // A load without the item lets both go.
    feed("{}");
    // The same presenter loads again, so the pictures from the first load are still held when the
    // feed without a cardKey item arrives.
    presenter.Start();
    settle();
    EXPECT_FALSE(data.KeyFlagDic.has_value());
    EXPECT_TRUE(data.KeyFlagHeadTexture.isEmpty());
    EXPECT_TRUE(data.KeyFlagTextures.isEmpty());
}

// Wraps the text in the splash list as it stands. It may hold several objects separated by commas,
// as the first case of the search test does.
QByteArray splashFeed(const char* entry) {
    return QByteArray(R"({"splashUnsavedCredentials":[)") + entry + "]}";
}

// An entry without a splashType shows as a plain picture. The cover stays up with it until
// timeToShow has passed: "3" means that advancing the clock by 3 ends both.
TEST_F(MainScreen, PictureSplashStaysForItsTimeThenTheCoverGoes) {
    http.route("/splash.png", 200, png(40, 60));
    feed(splashFeed(R"({"imageUrl":"http://sandbox.test/web/splash.png","appModel":"Android: Non-betting",
                        "appVersion":"2.78","timeToShow":"3"})"));
    start();
    EXPECT_EQ(presenter.splashKind(), "picture");
    EXPECT_TRUE(presenter.raceLoadingShown());
    clock.advance(3);
    settle();
    EXPECT_FALSE(presenter.raceLoadingShown());
    EXPECT_EQ(presenter.splashKind(), "");
}

// In the first case the empty imageUrl ends the search, so the fitting entry behind it is never
// reached. In the second the picture cannot be decoded, and its 9 seconds are not waited for. In
// the third the appModel does not fit. The cover goes each time without the clock moving.
TEST_F(MainScreen, SplashSearchStopsAtAnEmptyPictureAndSkipsAFailedOne) {
    const char* cases[] = {
        R"({"imageUrl":""},{"imageUrl":"http://sandbox.test/web/splash.png","appModel":"Android: Non-betting","appVersion":"2.78"})",
        R"({"imageUrl":"http://sandbox.test/web/broken.png","appModel":"Android: Non-betting","appVersion":"2.78","timeToShow":"9"})",
        R"({"imageUrl":"http://sandbox.test/web/splash.png","appModel":"iOS","appVersion":"2.78"})",
    };
    http.route("/splash.png", 200, png(40, 60));
    // The status is 200, so this entry fails at decoding and not at the download.
    http.route("/broken.png", 200, "not a picture");
    for (const char* entry : cases) {
        MainScreenPresenter fresh{&context, &messages, &covers, &web, &pictures};
        feed(splashFeed(entry));
        fresh.Start();
        settle();
        EXPECT_EQ(fresh.splashKind(), "") << entry;
        EXPECT_FALSE(fresh.raceLoadingShown()) << entry;
    }
}

TEST_F(MainScreen, InteractiveSplashButtons) {
    http.route("/splash.png", 200, png(40, 60));
    feed(splashFeed(R"({"imageUrl":"http://sandbox.test/web/splash.png","appModel":"Android: Non-betting",
        "appVersion":"2.78","splashType":"interactive","buttons":[
        {"buttonStyle":"solid","buttonText":"See the naps","actionCall":"tab","targetUrl":"Rod Avezid"},
        {"buttonStyle":"box","buttonText":"Privacy Policy","actionCall":"link","targetUrl":"https://p"},
        {"buttonStyle":"underline","buttonText":"More","actionCall":"link","targetUrl":"https://m","textColour":"#f00"}]})"));
    start();
    ASSERT_EQ(presenter.splashKind(), "interactive");
    const QVariantList buttons = presenter.splashButtons();
    ASSERT_EQ(buttons.size(), 3);
    // Solid and box buttons are numbered by position counted from one: index 0 gives SolidBtn1 and
    // index 1 gives BoxBtn2. An underlined button is called linkBtn without a number.
    EXPECT_EQ(buttons[0].toMap()[QStringLiteral("name")], "SolidBtn1");
    EXPECT_EQ(buttons[1].toMap()[QStringLiteral("name")], "BoxBtn2");
    EXPECT_EQ(buttons[2].toMap()[QStringLiteral("name")], "linkBtn");
    EXPECT_EQ(buttons[2].toMap()[QStringLiteral("colour")].value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(presenter.raceLoadingShown()); // waits for a button

    // Set away from zero so that the check after the press proves the count was reset.
    data.ZelkoUnsavedSplashCount = 2;
    presenter.OnSplashActionBtnPressed(0);
    // The target "Rod Avezid" of the tab action selects scroll type 2.
    EXPECT_EQ(data.RaceTipVibRaceScrollType, 2);
    EXPECT_EQ(covers.loadingCaption(), "Loading");
    EXPECT_EQ(data.MVPSignOutNormalMsgCount, 1);
    EXPECT_EQ(data.ZelkoUnsavedSplashCount, 0);
    // Without a race list to build, the splash ends at once.
    EXPECT_FALSE(presenter.raceLoadingShown());

    presenter.OnSplashActionBtnPressed(1);
    EXPECT_TRUE(presenter.consentShown());
    EXPECT_TRUE(presenter.consentBackShown());
    EXPECT_EQ(web.url().toString(), data.PrivacyStatementLink);
}

TEST_F(MainScreen, PlayButtonOpensTheFullScreenPlayerOnlyForAWebAddress) {
    http.route("/splash.png", 200, png(40, 60));
    feed(splashFeed(R"({"imageUrl":"http://sandbox.test/web/splash.png","appModel":"Android: Non-betting",
        "appVersion":"2.78","splashType":"interactive","buttons":[
        {"buttonStyle":"solid","buttonText":"Watch","actionCall":"play","targetUrl":"http://sandbox.test/clip.avi"},
        {"buttonStyle":"solid","buttonText":"Local","actionCall":"play","targetUrl":"file:///etc/hosts"}]})"));
    start();
    ASSERT_EQ(presenter.splashKind(), "interactive");
    // Held as a tap would hold it and never ended here, so the flag can only be clear afterwards
    // because the press ended it.
    auto tap = data.EventTriggered.hold();
    presenter.OnSplashActionBtnPressed(0);
    EXPECT_EQ(presenter.splashVideo(), "http://sandbox.test/clip.avi");
    EXPECT_FALSE(presenter.raceLoadingShown());
    EXPECT_FALSE(data.EventTriggered);
    // The clip is shown by the app's own player. Nothing is passed to the device to open.
    EXPECT_TRUE(device.openedUrls().isEmpty());
    presenter.CloseSplashVideo();
    EXPECT_EQ(presenter.splashVideo(), "");

    // A file address is refused, so the player's address stays empty.
    presenter.OnSplashActionBtnPressed(1);
    EXPECT_EQ(presenter.splashVideo(), "");
}

TEST_F(MainScreen, FeedLinksOpenOnlyAsWebAddresses) {
    http.route("/splash.png", 200, png(40, 60));
    feed(R"({"GDPR":[{"privacyStatement":"about.html","version":"1","showYN":"N"}],
        "splashUnsavedCredentials":[{"imageUrl":"http://sandbox.test/web/splash.png",
        "appModel":"Android: Non-betting","appVersion":"2.78","splashType":"interactive","buttons":[
        {"buttonStyle":"solid","buttonText":"Read","actionCall":"link","targetUrl":"about.html"}]}]})");
    start();
    // "about.html" has no web scheme and host, so both privacy links become null.
    EXPECT_TRUE(data.PrivacyStatementLink.isNull());
    EXPECT_TRUE(data.PrivacyStatementUpdateLink.isNull());
    ASSERT_EQ(presenter.splashKind(), "interactive");
    presenter.OnSplashActionBtnPressed(0);
    // The refused link opens neither the web view nor its bar, but the press still ends the
    // splash. Otherwise the user would be left behind the cover.
    EXPECT_FALSE(web.shown());
    EXPECT_FALSE(presenter.splashWebBarShown());
    EXPECT_FALSE(presenter.raceLoadingShown());
}

// With a frequency of 3, the first two calls send nothing and the third starts the load again and
// sets the count back to 0.
TEST_F(MainScreen, ListFillsRestartTheLoadAtTheGroupsFrequency) {
    feed(R"({"splashNonBettingFrequency":"3"})");
    start();
    const std::size_t loads = http.sent.size();
    presenter.TriggerSplashScreens(); // the fill that the load itself started
    presenter.TriggerSplashScreens();
    EXPECT_EQ(http.sent.size(), loads);
    presenter.TriggerSplashScreens();
    EXPECT_EQ(data.ZelkoNonBettingSplashCount, 0);
    // No settle() ran after the third call, so the new load is still under way and its cover is
    // up.
    EXPECT_TRUE(presenter.raceLoadingShown());
    EXPECT_EQ(http.sent.size(), loads + 1);
}

TEST_F(MainScreen, ConsentIsAskedOnceForANewVersion) {
    feed(R"({"GDPR":[{"privacyStatement":"https://p/s","version":" 1 ","showYN":"Y"}]})");
    start();
    EXPECT_TRUE(presenter.consentShown());
    EXPECT_FALSE(presenter.consentBackShown());
    // Push must not start before the question is answered.
    EXPECT_FALSE(push.initialised());
    EXPECT_EQ(web.url().toString(), "https://p/s");

    // Unanswered, the question is put again by the next load.
    {
        // A second presenter shares the stored preferences. Showing the question stores no
        // version, so this load asks again.
        MainScreenPresenter unanswered{&context, &messages, &covers, &web, &pictures};
        unanswered.Start();
        settle();
        EXPECT_TRUE(unanswered.consentShown());
        EXPECT_EQ(prefs.getString(QStringLiteral("GDPRVersion"), {}), "");
    }

    // A refusal also counts as an answer. The version is stored trimmed, " 1 " as "1", and the
    // page closes without push consent.
    presenter.OnPushAcceptanceNOBtnClick();
    EXPECT_EQ(prefs.getString(QStringLiteral("GDPRVersion"), {}), "1");
    EXPECT_FALSE(presenter.consentShown());
    EXPECT_FALSE(web.shown());
    EXPECT_FALSE(push.hasConsent());

    // The feed's version now equals the stored one, so there is no question and push starts
    // straight away.
    MainScreenPresenter again{&context, &messages, &covers, &web, &pictures};
    again.Start();
    settle();
    EXPECT_FALSE(again.consentShown());
    EXPECT_TRUE(push.initialised());
}

// Leading hash signs are dropped, however many there are, and three digits are doubled, so "F00"
// reads as FF0000. Hex digits of any other tested length, such as "12345" or none at all, give
// black.
TEST(HexToColor, ParsesLikeTheFeedsWriteColours) {
    // A character that is not a hex digit gives white whatever the length ("GG", "12G45").
    const struct {
        const char* text;
        QColor colour;
    } cases[] = {
        {"#FF0000", QColor(255, 0, 0)},      {"F00", QColor(255, 0, 0)},    {"#0f0", QColor(0, 255, 0)},
        {"##FFFFFF", QColor(255, 255, 255)}, {"12345", QColor(0, 0, 0)},    {"", QColor(0, 0, 0)},
        {"GG0000", QColor(255, 255, 255)},   {"GG", QColor(255, 255, 255)}, {"12G45", QColor(255, 255, 255)}};
    for (const auto& c : cases)
        EXPECT_EQ(HexToColor(Text(QString::fromUtf8(c.text))), c.colour) << c.text;
    // Missing text gives white, while empty text gives black, so the two must not be merged.
    EXPECT_EQ(HexToColor(std::nullopt), QColor(255, 255, 255));
}

} // namespace
} // namespace hn::test
