// The HTTP client against a scripted local server.
#include "platform/QtHttpClient.h"
#include "platform/Task.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace hn;

namespace {

// One application object serves the whole run, made at the first call. argc, argv and the name are
// static as well, because QCoreApplication keeps referring to them for as long as it lives. Tests
// that use real sockets call this before making a server or client, since Qt's event handling
// needs the instance.
QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "platform_http";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// Reads whole requests and answers each with `answer(request)`; an empty answer closes the connection.
class ScriptServer : public QObject {
  public:
    // Runs once per whole request, inside event processing. It must be set before the first
    // request arrives, as calling an empty std::function throws.
    std::function<QByteArray(const QByteArray&)> answer;
    // Complete requests, header and body, in the order they were finished across all connections.
    // A request is added before it is answered, so one that is closed unanswered still counts.
    QList<QByteArray> requests;

    // Port 0 lets the system choose a free port, so several servers can run side by side. Server
    // and client share the test's thread: nothing is accepted or answered until the test processes
    // events.
    ScriptServer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // One buffer per connection, held by the lambda. TCP may deliver a request in
                // pieces, so what has come so far must outlive a single readyRead.
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    const int end = buffer->indexOf("\r\n\r\n");
                    if (end < 0) return;
                    int length = 0;
                    // Without a Content-Length line, as in a GET, the body length stays 0. The
                    // name with its colon is 15 characters, and trimmed() drops the carriage
                    // return that splitting on the newline leaves: "Content-Length: 6\r" gives 6.
                    for (const QByteArray& line : buffer->left(end).split('\n'))
                        if (line.toLower().startsWith("content-length:"))
                            length = line.mid(15).trimmed().toInt();
                    // The 4 is the blank line's "\r\n\r\n", which `end` points at. For the body
                    // "<bet/>" the request is whole at end + 4 + 6 bytes; until then the partial
                    // buffer waits for more.
                    if (buffer->size() < end + 4 + length) return;
                    const QByteArray request = buffer->left(end + 4 + length);
                    // Taking the request out lets the next one on the same kept-alive connection
                    // start at the head of the buffer.
                    buffer->remove(0, end + 4 + length);
                    requests << request;
                    const QByteArray reply = answer(request);
                    if (reply.isEmpty())
                        socket->close();
                    else
                        socket->write(reply);
                });
            }
        });
    }
    // Ends with a slash, so paths are appended without a leading one: root() + "a//b/" asks for
    // "/a//b/".
    QByteArray root() const { return "http://127.0.0.1:" + QByteArray::number(m_server.serverPort()) + "/"; }

  private:
    QTcpServer m_server;
};

// `extra` goes right before the blank line, so each header in it must carry its own "\r\n". The
// length is counted in bytes of the body as sent, which for a gzip body means the compressed size.
QByteArray ok(const QByteArray& body, int status = 200, const QByteArray& extra = {}) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " X\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: keep-alive\r\n" +
           extra + "\r\n" + body;
}

// Turns the callback interface into a plain call by processing events until the result arrives. If
// none comes within limitMs, the caller gets a default HttpResult.
HttpResult run(HttpClient& client, HttpRequest request, int limitMs = 5000) {
    std::optional<HttpResult> out;
    // The handle must be kept for the whole wait, since dropping it gives the request up. Being
    // declared after `out`, it is destroyed first, so the variable the callback writes to outlives
    // it.
    auto call = client.start(request, [&](HttpResult r) { out = std::move(r); });
    QElapsedTimer timer;
    timer.start();
    while (!out && timer.elapsed() < limitMs)
        app().processEvents(QEventLoop::AllEvents, 20);
    return out.value_or(HttpResult{});
}

// Compresses in a single deflate call, which is enough because the output buffer is sized by
// deflateBound for the worst case.
QByteArray gzip(const QByteArray& data) {
    z_stream s{};
    // Adding 16 to the window bits makes zlib write a gzip wrapper instead of its own, to match
    // the "Content-Encoding: gzip" header the tests send with it.
    deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&s, uLong(data.size()))), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    s.avail_in = uInt(data.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    deflate(&s, Z_FINISH);
    // Cuts the worst-case buffer to the bytes really written; otherwise the padding zeros would be
    // sent as part of the body.
    out.resize(int(s.total_out));
    deflateEnd(&s);
    return out;
}

} // namespace

// The POST has to follow a successful GET so that it can go out on a reused connection. A close
// there can look like a stale connection, which is where an HTTP stack is tempted to send the
// request again.
TEST(Http, APostIsNeverSentTwiceWhenAKeptAliveConnectionCloses) {
    app();
    ScriptServer server;
    QtHttpClient client;
    int n = 0;
    // The first request warms the connection; the POST is read and the connection closed unanswered.
    server.answer = [&](const QByteArray&) { return ++n == 1 ? ok("warm") : QByteArray(); };
    EXPECT_FALSE(run(client, HttpRequest::get(server.root() + "warm")).failed());
    const HttpResult placed = run(client, HttpRequest::post(server.root() + "bets", "<bet/>"));
    // Keeps events running a little after the failure, so that a second POST sent late would still
    // reach the server before the count.
    app().processEvents(QEventLoop::AllEvents, 200);
    int posts = 0;
    for (const QByteArray& r : server.requests)
        posts += r.startsWith("POST");
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(placed.failed());
    EXPECT_FALSE(placed.notSent); // the body went out: the peer may have acted on it
}

// The doubled slash, the colons and the plus sign must all arrive unchanged, with no path clean-up
// or percent-encoding. A 404 is a delivered answer, not a failure: the caller gets both status and
// body.
TEST(Http, SendsUrlAndHeadersAsGivenAndDeliversErrorBodies) {
    app();
    ScriptServer server;
    QtHttpClient client;
    server.answer = [](const QByteArray&) { return ok("<error>no</error>", 404); };
    HttpRequest request = HttpRequest::get(server.root() + "a//b/?t=2026-12-28T10:00:00+00:00");
    request.header("X-APIKey", "k").header("accept", "application/xml");
    const HttpResult result = run(client, request);
    // Must stop the test when it does not hold, because first() on an empty list is undefined.
    ASSERT_EQ(server.requests.size(), 1);
    const QByteArray sent = server.requests.first();
    EXPECT_TRUE(sent.startsWith("GET /a//b/?t=2026-12-28T10:00:00+00:00 HTTP/1.1")) << sent.constData();
    EXPECT_LT(sent.indexOf("X-APIKey: k"), sent.indexOf("accept: application/xml"));
    EXPECT_FALSE(result.failed());
    EXPECT_EQ(result.status(), 404);
    EXPECT_EQ(result.text(), QStringLiteral("<error>no</error>"));
}

// Marks the border between answers and failures: a 500 fails although the server replied, while
// the 404 of the test above does not.
TEST(Http, Status500AndRefusedConnectionsFail) {
    app();
    ScriptServer server;
    QtHttpClient client;
    server.answer = [](const QByteArray&) { return ok("boom", 500); };
    EXPECT_TRUE(run(client, HttpRequest::get(server.root())).failed());
    // Relies on nothing listening on port 1 of the local machine. The connection is never made, so
    // notSent is true here, unlike the POST that was read and then left unanswered.
    const HttpResult refused = run(client, HttpRequest::get("http://127.0.0.1:1/"));
    EXPECT_EQ(refused.state, RequestState::Error);
    EXPECT_TRUE(refused.notSent);
}

// Once a caller sets Accept-Encoding itself, Qt no longer unpacks the reply on its own, so the
// client has to do the decoding.
TEST(Http, GzipIsDecodedEvenWhenTheCallerAsksForIt) {
    app();
    ScriptServer server;
    QtHttpClient client;
    server.answer = [](const QByteArray&) {
        return ok(gzip("{\"races\":[]}"), 200, "Content-Encoding: gzip\r\n");
    };
    HttpRequest request = HttpRequest::get(server.root());
    request.header("Accept-Encoding", "gzip");
    EXPECT_EQ(run(client, request).text(), QStringLiteral("{\"races\":[]}"));
}

TEST(Http, RedirectsAreFollowedOnlyWithinTheSameHost) {
    app();
    ScriptServer home, other;
    QtHttpClient client;
    other.answer = [](const QByteArray&) { return ok("stolen"); };
    home.answer = [&](const QByteArray& request) {
        // The space after the path makes the match exact. The redirected "GET /here " therefore
        // falls through to the last line and is not redirected again.
        if (request.startsWith("GET /moved ")) return ok("", 302, "Location: " + home.root() + "here\r\n");
        if (request.startsWith("GET /away ")) return ok("", 302, "Location: " + other.root() + "token\r\n");
        return ok("here");
    };
    HttpRequest moved = HttpRequest::get(home.root() + "moved");
    moved.header("Authorization", "Bearer secret");
    EXPECT_EQ(run(client, moved).text(), QStringLiteral("here"));
    HttpRequest away = HttpRequest::get(home.root() + "away");
    away.header("Authorization", "Bearer secret");
    const HttpResult result = run(client, away);
    // Gives a redirect followed late the chance to show up in `other` before its list is checked.
    app().processEvents(QEventLoop::AllEvents, 100);
    EXPECT_TRUE(other.requests.isEmpty());
    EXPECT_NE(result.text(), QStringLiteral("stolen"));
}

TEST(Http, ASilentServerTimesOut) {
    app();
    ScriptServer server;
    QtHttpClient client;
    // The single space is needed: an empty answer would close the connection, and the client would
    // see that instead of silence.
    server.answer = [](const QByteArray&) { return QByteArray(" "); }; // never a full reply
    HttpRequest request = HttpRequest::get(server.root());
    request.timeoutMs = 300;
    request.connectTimeoutMs = 300;
    const HttpResult result = run(client, request);
    // Both limits are 300 ms, so the test accepts either one as the cause. They lie far below the
    // 5000 ms of run(), which leaves the client's own timer to end the wait.
    EXPECT_TRUE(result.state == RequestState::TimedOut || result.state == RequestState::ConnectionTimedOut);
    EXPECT_TRUE(result.failed());
}

TEST(Http, AbandonedTasksAbortTheirRequests) {
    app();
    ScriptServer server;
    QtHttpClient client;
    server.answer = [](const QByteArray&) { return ok("late"); };
    bool reached = false;
    {
        // The scope ends before any event is processed, so the task is still suspended in its
        // co_await when it is dropped.
        TaskScope scope;
        auto task = [&]() -> Task<> {
            auto result = co_await client.send(HttpRequest::get(server.root()));
            reached = true;
        };
        scope.start(QStringLiteral("Fetch"), task());
    }
    // Processes events long enough for a reply, had the request lived on, to arrive and wake the
    // task.
    for (int i = 0; i < 20; ++i)
        app().processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(reached);
}

TEST(Http, AClientThatAnswersAtOnceLetsTheTaskGoOnAndEnd) {
    // A stand-in that answers inside start(): the task must not be resumed from within its own suspension.
    struct AtOnce : HttpClient {
        // Calls `done` before the handle is returned, so the awaiting side has its result before
        // it has the call.
        std::unique_ptr<HttpCall> start(const HttpRequest&, std::function<void(HttpResult)> done) override {
            HttpResult result;
            result.state = RequestState::Done;
            result.response = HttpResponse{200, "at once", {}};
            done(std::move(result));
            return std::make_unique<HttpCall>();
        }
    } client;
    TaskScope scope;
    QString seen;
    auto task = [&]() -> Task<> {
        const HttpResult first = co_await client.send(HttpRequest::get("http://x/"));
        // A second await shows that the task can suspend again after such an answer. No event loop
        // runs in this test, so both must complete inside scope.start().
        const HttpResult second = co_await client.send(HttpRequest::get("http://x/"));
        seen = first.text() + QLatin1Char('|') + second.text();
    };
    scope.start(QStringLiteral("AtOnce"), task());
    EXPECT_EQ(seen, QStringLiteral("at once|at once"));
    EXPECT_EQ(scope.size(), 0u);
}

TEST(Http, ARequestSentAheadIsAnsweredWhetherItsReplyComesBeforeOrAfterTheAwait) {
    // Holds each request's answer until the test gives it; counts the calls dropped.
    struct Held : HttpClient {
        struct Call : HttpCall {
            explicit Call(int& dropped) : dropped(dropped) {}
            // Counts each destroyed handle, answered or not, which is why the test resets the
            // counter before its second half.
            ~Call() override { ++dropped; }
            int& dropped;
        };
        // Shares its index with `sent`: pending[1] answers the request whose address is sent[1].
        std::vector<std::function<void(HttpResult)>> pending;
        std::vector<QByteArray> sent;
        int dropped = 0;
        std::unique_ptr<HttpCall> start(const HttpRequest& request,
                                        std::function<void(HttpResult)> done) override {
            sent.push_back(request.url);
            pending.push_back(std::move(done));
            return std::make_unique<Call>(dropped);
        }
        // Calls straight into the waiting task, so whatever the task does next happens before this
        // returns. The index must belong to a request already started.
        void answer(std::size_t i, const QByteArray& body) {
            HttpResult result;
            result.state = RequestState::Done;
            result.response = HttpResponse{200, body, {}};
            pending[i](std::move(result));
        }
    } client;
    TaskScope scope;
    QString seen;
    // The closure needs a name because the coroutine reaches its captures through it on every
    // resumption, which here happens after start() has returned. A temporary would be gone by
    // then.
    auto task = [&]() -> Task<> {
        HttpClient::Sent first = client.sendNow(HttpRequest::get("http://x/1"));
        HttpClient::Sent second = client.sendNow(HttpRequest::get("http://x/2"));
        const HttpResult a = co_await first;
        const HttpResult b = co_await second;
        seen = a.text() + QLatin1Char('|') + b.text();
    };
    scope.start(QStringLiteral("Ahead"), task());
    // Both are out before either answers, in the order asked.
    EXPECT_EQ(client.sent, (std::vector<QByteArray>{"http://x/1", "http://x/2"}));
    client.answer(1, "two"); // the later one first: kept until it is awaited
    EXPECT_EQ(seen, QString());
    // Resumes the task, which finds the second reply already waiting and runs to its end within
    // this call.
    client.answer(0, "one");
    EXPECT_EQ(seen, QStringLiteral("one|two"));
    EXPECT_EQ(scope.size(), 0u);

    // A task dropped while it waits aborts both its requests, and nothing answers into it.
    client.sent.clear();
    // Drops the first round's callbacks too, so that both lists again begin at index 0.
    client.pending.clear();
    client.dropped = 0;
    seen.clear();
    {
        TaskScope dropped;
        dropped.start(QStringLiteral("Dropped"), task());
        EXPECT_EQ(client.sent.size(), 2u);
    }
    EXPECT_EQ(client.dropped, 2);
    EXPECT_EQ(seen, QString());
}

TEST(Http, AReplyHandledPastItsTimeOutLeavesNoTimerBehind) {
    // Handling a reply (a very large one, say) may hold the task past the request's time-out and let
    // events run before the ended request is cleared away: its timer must not fire on it then.
    app();
    ScriptServer server;
    QtHttpClient client;
    server.answer = [](const QByteArray&) { return ok("{}"); };
    int handled = 0;
    TaskScope scope;
    auto task = [&]() -> Task<> {
        HttpRequest request = HttpRequest::get(server.root());
        request.timeoutMs = 100;
        request.connectTimeoutMs = 100;
        const HttpResult result = co_await client.send(request);
        EXPECT_FALSE(result.failed());
        ++handled;
        // Sleeps well past the 100 ms limits while no event can run. The processEvents call after
        // it is then the moment when a timer left over from the request would fire, with the task
        // still inside its handling.
        QThread::msleep(300);
        app().processEvents(QEventLoop::AllEvents, 50);
    };
    scope.start(QStringLiteral("Slow"), task());
    QElapsedTimer timer;
    timer.start();
    // Runs the full 800 ms whatever happens, so that a second delivery would show up in `handled`.
    while (timer.elapsed() < 800)
        app().processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(scope.size(), 0u);
}

TEST(Http, AReplyPastTheLimitFailsWhileItStreamsIn) {
    app();
    const QByteArray big(4096, 'x');
    // The limit is 4096 bytes, the size of `big`, and a reply of just that size passes. The
    // chunked case announces hex 1001, or 4097 bytes, one too many. The gzip case is small on the
    // wire but unpacks to 8192, so decoded bytes must count as well.
    struct Case {
        const char* name;
        QByteArray reply;
        bool failed;
    } cases[] = {
        {"at the limit", ok(big), false},
        {"announced past the limit", "HTTP/1.1 200 X\r\nContent-Length: 99999999\r\n\r\n" + big, true},
        // A chunked reply that never ends: only a check as the bytes arrive can end it.
        {"streamed past the limit",
         "HTTP/1.1 200 X\r\nTransfer-Encoding: chunked\r\n\r\n1001\r\n" + big + "y\r\n", true},
        {"inflated past the limit", ok(gzip(big + big), 200, "Content-Encoding: gzip\r\n"), true},
    };
    for (const Case& c : cases) {
        ScriptServer server;
        QtHttpClient client;
        client.setReplyLimit(big.size());
        server.answer = [&](const QByteArray&) { return c.reply; };
        HttpRequest request = HttpRequest::get(server.root());
        request.header("Accept-Encoding", "gzip");
        QElapsedTimer timer;
        timer.start();
        const HttpResult result = run(client, request, 3000);
        EXPECT_EQ(result.failed(), c.failed) << c.name;
        // The state tells a size failure from a time-out, which would also count as failed.
        EXPECT_EQ(result.state, c.failed ? RequestState::Error : RequestState::Done) << c.name;
        // Lies below the 3000 ms given to run(), so a case that merely waits for its end does not
        // pass.
        EXPECT_LT(timer.elapsed(), 2000) << c.name;
        if (!c.failed) {
            EXPECT_EQ(result.body(), big) << c.name;
        }
    }
}
