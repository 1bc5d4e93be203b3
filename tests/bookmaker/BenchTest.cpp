// The bookmaker bench: silent until asked, its requests to the test environment only, and a failed
// registration ending the session.
#include "bookmaker/BookmakerClient.h"
#include "bookmaker/bench/PreLoading.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "support/ScriptedHttp.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace hn;
using namespace hn::bookmaker;
using hn::testing::ScriptedHttp;

namespace {

// Calls one bench request at a time against a scripted HTTP double, checks what was recorded in
// http.sent, then answers it and reads the effect on the session data. The bench and the client
// work on the same data object, so a token kept or dropped by a bench call shows there directly.
// The location test sends nothing and is driven by the clock, moved on by hand one second at a
// time.
QList<QByteArray> headerNames(const HttpRequest& request) {
    QList<QByteArray> names;
    for (const auto& [name, value] : request.headers)
        names << name;
    return names;
}
// Gives the first match; a header that is missing reads as an empty value.
QByteArray header(const HttpRequest& request, const QByteArray& name) {
    for (const auto& [key, value] : request.headers)
        if (key == name) return value;
    return {};
}

// Members are built in the order they are declared: the context takes the addresses of the
// services above it, and the client and the bench take references to what the context holds.
// Moving one up would hand out something not yet built.
struct BenchFixture : ::testing::Test {
    Clock clock;
    ScriptedHttp http;
    LocationService location;
    Settings settings = Settings::defaults(QStringLiteral("http://127.0.0.1:9/"));
    AppContext context{
        AppServices{.clock = &clock, .http = &http, .settings = &settings, .location = &location}};
    SingletonDataClass& data = context.data();
    BookmakerClient client{data, http, nullptr, {{}, QStringLiteral("http://127.0.0.1:9/echo/"), {}}};
    // Starts from the settings and puts in two different keys, so that a test can tell which one a
    // request carried.
    BenchConfig config = [this] {
        BenchConfig c = BenchConfig::fromSettings(settings);
        c.apiKey = "BENCH-KEY";
        c.registrationKey = "REG-KEY";
        c.platformRoot = "http://127.0.0.1:9/test-platform/";
        return c;
    }();
    PreLoading bench{context, client, config};
};

TEST_F(BenchFixture, SendsNothingUntilAskedThenOpensTheSessionWithItsOwnKey) {
    EXPECT_TRUE(http.sent.empty());
    data.sessionStore().signIn("T1", "S1", "benchrider");
    bench.CallBetPlatformAPI_Session();
    ASSERT_EQ(http.sent.size(), 1u);
    const HttpRequest& sent = http.sent[0];
    EXPECT_EQ(sent.url, "http://127.0.0.1:9/bookmaker/betplacement/session");
    EXPECT_EQ(header(sent, "X-APIKey"), "BENCH-KEY");
    EXPECT_EQ(header(sent, "X-Message-ID"), "1");
    // The same headers, in the same order, as the app's own session request.
    const Frame frame{"BENCH-KEY", data.Content_Type, 1};
    // The expected names come from the client's own sessionRequest. Its address is a filler, as
    // names and order are compared here and not values.
    EXPECT_EQ(
        headerNames(sent),
        headerNames(sessionRequest("http://x/", frame, {data.Token(), data.Token_Signature, data.Username})));
    http.answer(500);
    EXPECT_EQ(data.Token(), "T1"); // a failed session changes nothing
}

TEST_F(BenchFixture, LoginKeepsTheTokensOfARootLoginResult) {
    Task<void> login = bench.RestAPI_Login("benchrider", "pw&1");
    TaskScope scope;
    // Starting the task runs it as far as its first request, which is why the next line can
    // already find one sent.
    scope.start("login", std::move(login));
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].url, "http://127.0.0.1:9/bookmaker/v1/sessions");
    EXPECT_TRUE(http.sent[0].body.contains("<password>pw&amp;1</password>"));
    http.answer(200, "<loginresult><token>T9</token><tokenSignature>S9</tokenSignature>"
                     "<validatedUsername>benchrider</validatedUsername></loginresult>");
    EXPECT_EQ(data.Token(), "T9");
    EXPECT_EQ(data.Username, "benchrider");
}

TEST_F(BenchFixture, RegistersAtTheTestPlatformAndAFailureEndsTheSession) {
    data.sessionStore().signIn("T1", data.Token_Signature, data.Username);
    // A count already in use, so that the return to 0 at the end can be seen.
    data.Message_ID = 4;
    bench.CallZelkoRESTAPI_RegisterUser();
    ASSERT_EQ(http.sent.size(), 1u);
    const HttpRequest& sent = http.sent[0];
    EXPECT_EQ(sent.url, "http://127.0.0.1:9/test-platform/v1/customer/add");
    EXPECT_EQ(headerNames(sent), (QList<QByteArray>{"X-APIKey", "Accept-Encoding", "Accept", "Content-Type",
                                                    "Connection", "Content-Length"}));
    EXPECT_EQ(header(sent, "X-APIKey"), "REG-KEY");
    // The length is that of the body in bytes, as sent.
    EXPECT_EQ(header(sent, "Content-Length"), QByteArray::number(sent.body.size()));
    // No custom fields: the player data ends with the mobile number.
    EXPECT_TRUE(sent.body.contains("+447700900003</cellPhone></playerDataMap></setPlayerInfoRequest>"))
        << sent.body.constData();
    EXPECT_FALSE(sent.body.contains("40417"));
    EXPECT_FALSE(sent.body.contains("frozen"));
    http.answer(500);
    EXPECT_TRUE(data.Token().isNull());
    EXPECT_EQ(data.Message_ID, 0);
}

// A second bench on the same context and client, differing in its root alone. The fixture's root
// is plain HTTP as well, but on loopback, and the test above shows that it is used; this one names
// another host.
TEST_F(BenchFixture, ARegistrationAddressThatIsNotSecureIsNotUsed) {
    BenchConfig open = config;
    open.platformRoot = "http://bookmaker.example/";
    PreLoading elsewhere{context, client, open};
    data.sessionStore().signIn("T1", data.Token_Signature, data.Username);
    elsewhere.CallZelkoRESTAPI_RegisterUser();
    EXPECT_TRUE(http.sent.empty());
    EXPECT_TRUE(data.Token().isNull()); // refused like a transport failure
}

TEST_F(BenchFixture, LocationReadOutEndsOnTheLoadingSceneWhateverTheService) {
    // The second value tells whether the read-out must leave the service stopped: it does so for
    // the running service and leaves the other two states as they were.
    for (const auto& [status, stopped] : {std::pair{LocationService::Status::Initializing, false},
                                          std::pair{LocationService::Status::Failed, false},
                                          std::pair{LocationService::Status::Running, true}}) {
        location.force(status);
        QSignalSpy scene(&bench, &PreLoading::sceneRequested);
        TaskScope scope;
        scope.start("location", bench.StartLocationService());
        for (int i = 0; i < 19; ++i)
            clock.advance(1);
        // A service still initializing is waited for: nothing after 19 seconds, the scene at the
        // 20th. The other two states have asked for it by now, and the last second must not make
        // them ask twice.
        EXPECT_EQ(scene.size(), status == LocationService::Status::Initializing ? 0 : 1);
        clock.advance(1);
        ASSERT_EQ(scene.size(), 1);
        EXPECT_EQ(scene[0][0].toString(), "RaceLoading");
        EXPECT_EQ(location.status() == LocationService::Status::Stopped, stopped);
    }
}

} // namespace
