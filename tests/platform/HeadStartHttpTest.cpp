// A request sent ahead is answered once, to the first identical request, and to no other.
#include "platform/HeadStartHttpClient.h"
#include "support/ScriptedHttp.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace hn;
using hn::testing::ScriptedHttp;

namespace {

// Runs what was posted to the event loop: an answer at hand is handed over on the next turn.
void nextTurn() {
    // Qt keeps references to argc and argv for as long as the application lives, and there may be
    // just one application, so all of them are static. It is made on the first call and shared by
    // the tests after it.
    static int argc = 1;
    static char name[] = "platform_core";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    QCoreApplication::processEvents();
}

// Built anew on each call, so a match has to come from the request's content and not from its
// being the same object.
HttpRequest config() {
    HttpRequest request = HttpRequest::get("http://data.test/config");
    request.header("Accept", "application/json");
    return request;
}

// The callback holds a pointer to this object, so a Taker must stay in place while its call is
// open. As the last member, the call is dropped before the bodies it would write to.
struct Taker {
    std::vector<QByteArray> bodies;
    std::unique_ptr<HttpCall> call;
    void take(HttpClient& client, const HttpRequest& request) {
        call = client.start(request, [this](HttpResult result) { bodies.push_back(result.body()); });
    }
};

} // namespace

TEST(HeadStartHttp, TheFirstIdenticalRequestTakesTheAnswerWhetherItCameBeforeOrAfter) {
    for (const bool answeredFirst : {true, false}) {
        SCOPED_TRACE(answeredFirst ? "answered before taken" : "answered after taken");
        ScriptedHttp inner;
        HeadStartHttpClient client(&inner);
        client.sendAhead(config());
        Taker taker;
        if (answeredFirst) {
            ASSERT_TRUE(inner.answer(200, "early"));
        }
        taker.take(client, config());
        // Even an answer that is already there must wait for the event loop, so both orders look
        // the same to the caller.
        EXPECT_TRUE(taker.bodies.empty()) << "answered inside start()";
        nextTurn();
        if (!answeredFirst) {
            EXPECT_TRUE(taker.bodies.empty());
            ASSERT_TRUE(inner.answer(200, "early"));
        }
        EXPECT_EQ(taker.bodies, std::vector<QByteArray>{"early"});
        // The request sent ahead is the only one that went out; taking it sent nothing more.
        EXPECT_EQ(inner.sent.size(), 1u);

        // Taken once: asking again sends again.
        Taker again;
        again.take(client, config());
        EXPECT_EQ(inner.sent.size(), 2u);
        // This one went straight through to the inner client, so its answer arrives without
        // another turn of the loop.
        ASSERT_TRUE(inner.answer(200, "fresh"));
        EXPECT_EQ(again.bodies, std::vector<QByteArray>{"fresh"});
        EXPECT_EQ(taker.bodies.size(), 1u);
    }
}

TEST(HeadStartHttp, OtherRequestsGoOutAndLeaveTheHeadStartForItsOwn) {
    // Same address as config() but without the Accept header. With the other address and the other
    // method, each case differs from the head start in one respect.
    HttpRequest otherHeader = HttpRequest::get("http://data.test/config");
    HttpRequest otherMethod = config();
    otherMethod.method = HttpMethod::Post;
    for (const HttpRequest& other : {HttpRequest::get("http://data.test/other"), otherHeader, otherMethod}) {
        ScriptedHttp inner;
        HeadStartHttpClient client(&inner);
        client.sendAhead(config());
        Taker first;
        first.take(client, other);
        EXPECT_EQ(inner.sent.size(), 2u);
        // The inner client answers the oldest request first, so this goes to the head start and
        // the next to the other request.
        ASSERT_TRUE(inner.answer(200, "ahead"));
        ASSERT_TRUE(inner.answer(200, "other"));
        EXPECT_EQ(first.bodies, std::vector<QByteArray>{"other"});
        Taker own;
        own.take(client, config());
        nextTurn();
        EXPECT_EQ(own.bodies, std::vector<QByteArray>{"ahead"});
        // Still two: the unrelated request did not use up the head start.
        EXPECT_EQ(inner.sent.size(), 2u);
    }
}

TEST(HeadStartHttp, AFailureIsHandedOverAsItCame) {
    ScriptedHttp inner;
    HeadStartHttpClient client(&inner);
    client.sendAhead(config());
    ASSERT_TRUE(inner.fail(RequestState::ConnectionTimedOut));
    std::optional<HttpResult> got;
    auto call = client.start(config(), [&](HttpResult result) { got = std::move(result); });
    nextTurn();
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->failed());
    // The state itself must survive the wait, so that the caller can tell a timeout from other
    // failures.
    EXPECT_EQ(got->state, RequestState::ConnectionTimedOut);
}

TEST(HeadStartHttp, DroppingTheTakenCallAbandonsTheRequest) {
    ScriptedHttp inner;
    HeadStartHttpClient client(&inner);
    client.sendAhead(config());
    Taker taker;
    taker.take(client, config());
    // Once taken, the request belongs to this handle, so dropping it has to cancel the inner
    // request too.
    taker.call.reset();
    EXPECT_EQ(inner.waiting(), 0);
    // False means nobody was waiting for an answer.
    EXPECT_FALSE(inner.answer(200, "late"));
    EXPECT_TRUE(taker.bodies.empty());
}

// A caller keeps the handle as its request in flight and lets go of it in its answer; an answer at
// hand must find the handle already kept. Dropping the handle before that turn drops the answer.
TEST(HeadStartHttp, AnAnswerAtHandComesAfterTheHandleAndGoesWithIt) {
    for (const bool dropFirst : {false, true}) {
        SCOPED_TRACE(dropFirst ? "handle dropped first" : "handle kept");
        ScriptedHttp inner;
        HeadStartHttpClient client(&inner);
        client.sendAhead(config());
        ASSERT_TRUE(inner.answer(200, "early"));
        std::unique_ptr<HttpCall> inFlight;
        std::vector<QByteArray> bodies;
        bool heldWhenAnswered = false;
        inFlight = client.start(config(), [&](HttpResult result) {
            // inFlight is assigned after start() returns. A callback run inside start() would
            // still see it empty, and the assignment would then keep a handle whose answer had
            // already come.
            heldWhenAnswered = inFlight != nullptr;
            // The handle is destroyed while its own callback runs, so the client must not need it
            // afterwards. The result was passed by value and stays usable.
            inFlight.reset();
            bodies.push_back(result.body());
        });
        ASSERT_TRUE(inFlight);
        if (dropFirst) inFlight.reset();
        // The second turn would show an answer that came late or twice.
        nextTurn();
        nextTurn();
        if (dropFirst) {
            EXPECT_TRUE(bodies.empty());
        } else {
            EXPECT_EQ(bodies, std::vector<QByteArray>{"early"});
            EXPECT_TRUE(heldWhenAnswered);
            EXPECT_FALSE(inFlight);
        }
        EXPECT_EQ(inner.sent.size(), 1u);
    }
}
