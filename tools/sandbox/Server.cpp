/*
 * Runs a local HTTP server that answers from a simulated world: data feeds, pictures, clips, web
 * pages, a bookmaker, and a control interface that moves the clock, replaces replies and injects
 * faults. A request first brings the world to the clock's day; control paths then branch off, and
 * the rest are logged and pass through overrides and faults on the way to the real handler. The
 * worker threads share the world, bookmaker, caches, overrides, faults and log under one mutex,
 * and a delay is waited out without it. A reset rebuilds that shared state, and stopping joins the
 * listening thread before the server object goes.
 */
#include "Server.h"

#include "Clips.h"

#include "Editorial.h"
#include "Pages.h"
#include "Pictures.h"
#include "Stills.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

namespace sandbox {

using json = nlohmann::ordered_json;

namespace {

// Written into the settings file and checked again when a new-customer notice arrives, so the two
// ends must share this constant.
constexpr const char* kPassKey = "sandbox-pass14";

// rfind from position 0 can match only at the start, so it does not scan the string. An empty
// prefix matches everything, which lets a fault without a path apply to any request that reaches
// the faults.
bool startsWith(const std::string& s, const std::string& p) {
    return s.rfind(p, 0) == 0;
}

// Nine characters at most keep the value inside an int, so stoi cannot throw. A lone "-", a "+" or
// a space is refused, and out is left untouched on failure.
bool parseInt(const std::string& s, int& out) {
    if (s.empty() || s.size() > 9) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    out = std::stoi(s);
    return true;
}

void reply(httplib::Response& res, int status, const std::string& body, const char* type) {
    res.status = status;
    res.set_content(body, type);
}

// Building the body as JSON takes care of quotes in the reason, which often repeats part of the
// request.
void refuse(httplib::Response& res, int status, const std::string& reason) {
    reply(res, status, json{{"error", reason}}.dump(), "application/json");
}

std::string notFoundPage(const std::string& path) {
    // The path comes from the request, so it is escaped before it goes into the markup.
    return "<!DOCTYPE html><html><head><title>404 Not Found</title></head><body><h1>Not Found</h1><p>" +
           xmlEscape(path) + " is not on this server.</p></body></html>";
}

// Replaces fields of a JSON object the world replied with, each where it stands, keeping the rest.
void patchReply(httplib::Response& res, const std::string& patch) {
    // With exceptions off, a body that is not JSON parses to a discarded value, which is no
    // object, and the reply is left as it was.
    json doc = json::parse(res.body, nullptr, false);
    if (res.status != 200 || !doc.is_object()) return;
    const json fields = json::parse(patch);
    // A field is replaced whole, not merged: patching a nested object loses the members the patch
    // leaves out. A key the document lacks is added at the end.
    for (const auto& [key, value] : fields.items())
        doc[key] = value;
    res.body = doc.dump();
}

// Sends the headers and then only `keep` bytes of the body before closing the connection.
void cutShort(httplib::Response& res, const std::string& body, size_t keep, const std::string& type) {
    // The library calls the provider after this function has returned, so the body is copied and
    // owned by the lambda.
    auto shared = std::make_shared<std::string>(body);
    // The declared length is that of the full body, which is how the client can tell that the
    // reply was cut.
    res.set_content_provider(shared->size(), type,
                             [shared, keep](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset < keep) sink.write(shared->data() + offset, keep - offset);
                                 return false; // closes the connection with the body unfinished
                             });
}

// Shuts down the first (or every) open socket of this process that `matches`. The library hands a
// handler no socket, so connections are found by their ports.
template <typename Match> void shutDownSockets(Match matches, bool every) {
    // True once the search is over.
    auto visit = [&](int fd) {
        if (!matches(fd)) return false;
        ::shutdown(fd, SHUT_RDWR);
        return !every;
    };
    // The error code keeps a missing /proc from throwing, and a set code also switches on the
    // fallback loop below.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error))
        if (visit(std::atoi(entry.path().filename().string().c_str()))) return;
    // Descriptors 0 to 2 are the standard streams and are passed over.
    for (int fd = 3; error && fd < 4096; ++fd) // no /proc: try the descriptors in turn
        if (visit(fd)) return;
}

// The local and peer ports of a connected IPv4 socket, or nothing.
std::optional<std::pair<int, int>> socketPorts(int fd) {
    sockaddr_in local{}, peer{};
    socklen_t localSize = sizeof local, peerSize = sizeof peer;
    // A listening socket has no peer, so getpeername fails for it and a search by ports does not
    // touch it.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
        local.sin_family != AF_INET || getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
        return std::nullopt;
    return std::pair{int(ntohs(local.sin_port)), int(ntohs(peer.sin_port))};
}

// Drops the connection that brought `req` without a byte of reply, as a lost link does; the client
// cannot tell whether the request was acted on. Shutting it down makes the library's own reply fail,
// and the library then closes it.
void dropConnection(const httplib::Request& req) {
    // Both ports are needed, since the server's connections share the local one. A client inside
    // the same process has the pair the other way round and is not matched.
    shutDownSockets(
        [&](int fd) {
            const auto ports = socketPorts(fd);
            return ports && ports->first == req.local_port && ports->second == req.remote_port;
        },
        false);
}

// The library compresses with brotli, when offered, at its top quality: a third of a second for one
// runner list, which real services serve precompressed. The reply is gzipped instead; what the client
// sent has been logged already. The request is the library's own non-const object, handed on as const.
void offerGzipOnly(const httplib::Request& req) {
    // Changing the request works because the library reads this header after the handler returns,
    // when it chooses the compression.
    auto& headers = const_cast<httplib::Headers&>(req.headers);
    const auto offered = headers.find("Accept-Encoding");
    if (offered == headers.end()) return;
    std::string kept;
    std::stringstream tokens(offered->second);
    for (std::string token; std::getline(tokens, token, ',');) {
        const auto first = token.find_first_not_of(' ');
        // Matches on the first two letters so that a weighted entry such as "br;q=0.5" goes too.
        // "gzip, deflate, br" ends up as "gzip,deflate".
        if (first == std::string::npos || token.compare(first, 2, "br") == 0) continue;
        kept += (kept.empty() ? "" : ",") + token.substr(first);
    }
    offered->second = kept;
}

} // namespace

SandboxServer::SandboxServer(const Options& options) : m_options(options), m_clock(options.now) {
    // The world and the bookmaker are first made here, so requests can count on both being there.
    reset(options.seed, options.now);
}

SandboxServer::~SandboxServer() {
    stop();
}

// Control calls this with m_mutex already held, so the mutex must let one thread lock it twice.
// The request and kept-reply counters are not reset, so their numbers go on rising.
void SandboxServer::reset(std::uint64_t seed, WorldSeconds now) {
    std::lock_guard lock(m_mutex);
    // Remembered so that a later reset without a seed repeats this world.
    m_options.seed = seed;
    m_clock.set(now);
    // The old bookmaker has to go before the world it was built on, and the new one can be made
    // only after the new world.
    m_bookmaker.reset();
    m_world = std::make_unique<World>(seed, now);
    m_bookmaker = std::make_unique<Bookmaker>(*m_world);
    m_variants = Variants{};
    m_faults.clear();
    m_overrides.clear();
    m_silkStrips.clear();
    m_pictures.clear();
    m_log.clear();
}

// Reads the clock once, so that one feed describes a single moment. It hands out the shared world,
// so the caller should hold the mutex.
FeedContext SandboxServer::context(bool nonBetting) const {
    return FeedContext{*m_world, m_clock.now(), base(), nonBetting, m_variants};
}

// Returns the port in use, or -1 if it could not be bound.
int SandboxServer::start() {
    m_http = std::make_unique<httplib::Server>();
    // keepReply runs after route so that it sees the final reply, with overrides, patches and
    // faults applied.
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        route(req, res);
        if (!m_options.keepReplies.empty()) keepReply(req, res);
    };
    // One handler takes every path for these five methods; whether a method fits a path is decided
    // further in.
    m_http->Get(".*", handler);
    m_http->Post(".*", handler);
    m_http->Put(".*", handler);
    m_http->Delete(".*", handler);
    m_http->Patch(".*", handler);
    // An exception that escapes a handler becomes a 500 with its message, instead of the library's
    // own reply.
    m_http->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
        std::string what = "internal error";
        try {
            std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        res.status = 500;
        res.set_content(json{{"error", what}}.dump(), "application/json");
    });
    // Fills in a body only when there is none, so that refusals and injected errors keep their
    // own.
    m_http->set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        if (res.body.empty())
            res.set_content(json{{"error", "bad request: " + req.path}}.dump(), "application/json");
    });
    // Four megabytes is the most a request may carry. A larger override is made with padTo
    // instead, which grows the body here.
    m_http->set_payload_max_length(4 * 1024 * 1024);
    // A kept-alive connection stays open for a minute, as a service's usually does. At the library's
    // five seconds a busy machine's app could send a POST on a connection the server had just closed,
    // which then fails unsent, because the app never sends a POST twice. Each open connection holds
    // one of the library's workers, so there are enough for the app, its web pages and the tests.
    m_http->set_keep_alive_timeout(60);
    m_http->new_task_queue = [] { return new httplib::ThreadPool(64); };
    // A reply's body is written after its headers; with Nagle's rule on, it would wait for the
    // client's delayed acknowledgement of them (some 40 ms) before going out.
    m_http->set_tcp_nodelay(true);
    if (!m_options.quiet)
        m_http->set_logger([](const httplib::Request& req, const httplib::Response& res) {
            std::fprintf(stderr, "%s %s -> %d\n", req.method.c_str(), req.target.c_str(), res.status);
        });
    // Port 0 asks the system for a free one. Binding happens before the thread starts, so a
    // failure can be reported and the port is known on return. The loopback address keeps the
    // server reachable from this machine alone.
    m_port = m_options.port == 0 ? m_http->bind_to_any_port("127.0.0.1")
                                 : (m_http->bind_to_port("127.0.0.1", m_options.port) ? m_options.port : -1);
    if (m_port < 0) return -1;
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    return m_port;
}

void SandboxServer::stop() {
    // A second call finds no server and returns, so the destructor can follow an explicit stop.
    if (!m_http) return;
    // Listening must end first, or new connections could arrive after the sweep below.
    m_http->stop();
    // The library's workers each wait out a kept-alive connection's idle time before they see the
    // server stopped; the connections it accepted are shut down so that they end now.
    if (m_port > 0)
        shutDownSockets(
            [port = m_port](int fd) {
                const auto ports = socketPorts(fd);
                return ports && ports->first == port;
            },
            true);
    // The thread runs inside m_http, so it must have ended before the object is destroyed.
    if (m_thread.joinable()) m_thread.join();
    m_http.reset();
}

// Gives an app the addresses it needs, all below this server's own base. The folder names must
// match the prefixes tested in act, and the live, test and stage roots all lead to the same place.
std::string SandboxServer::settingsFile() const {
    const std::string root = base();
    const std::string pages = root + "web/pages/";
    json s;
    s["edition"] = "non-betting";
    for (const char* key : {"dataRoot", "dataTestRoot", "dataStageRoot"})
        s[key] = root + "data/";
    s["dataWebRoot"] = root + "web/";
    s["productRoot"] = root + "product/";
    for (const char* key : {"bookmakerRoot", "bookmakerTestRoot", "bookmakerStageRoot"})
        s[key] = root + "bookmaker/";
    s["bookmakerPlatformRoot"] = root + "bookmaker/platform/";
    s["bookmakerHosts"] = json::array({"127.0.0.1"});
    s["probeUrl"] = root + "probe/";
    s["ipEchoUrl"] = root + "echo/";
    s["openAccountUrl"] = pages + "open-account.html";
    s["bookmakerWebSite"] = pages + "bookmaker.html";
    // The bookmaker's own constant, so that the key in the settings cannot drift from the one in
    // its class.
    s["apiKey"] = Bookmaker::kApiKey;
    s["clientAddress"] = "10.0.0.1";
    s["testAccountAddress"] = "127.0.0.1";
    s["selfExclusionUrl"] = pages + "self-exclusion.html";
    s["gamblingCampaignUrl"] = pages + "when-the-fun-stops.html";
    s["appStoreUrl"] = pages + "app-store.html";
    s["bookmakerTestSite"] = pages + "test-site/";
    s["bookmakerStageSite"] = pages + "stage-site/";
    s["newCustomerPassKey"] = kPassKey;
    s["analyticsPrivacyUrl"] = pages + "privacy.html";
    s["betHistoryTestPage"] = pages + "bet-history.html";
    s["betHistoryStagePage"] = pages + "bet-history.html";
    return s.dump(2) + "\n";
}

void SandboxServer::logRequest(const httplib::Request& req) {
    json headers = json::object();
    // These four entries are put among the headers by the library and were not sent by the client.
    for (const auto& [k, v] : req.headers)
        if (k != "REMOTE_ADDR" && k != "REMOTE_PORT" && k != "LOCAL_ADDR" && k != "LOCAL_PORT")
            headers[k] = v;
    // "ms": real milliseconds since the server started, finer than the world's clock, which jumps.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_started)
            .count();
    json e{{"seq", ++m_requestCount},
           {"time", Clock::formatIso(m_clock.now())},
           {"ms", ms},
           {"method", req.method},
           {"path", req.path},
           {"target", req.target},
           {"headers", headers},
           {"body", req.body}};
    // The entry is finished before the lock is taken, so the lock covers just the append. The log
    // grows until a reset or a DELETE on the control interface.
    std::lock_guard lock(m_mutex);
    m_log.push_back(e.dump());
}

void SandboxServer::keepReply(const httplib::Request& req, const httplib::Response& res) {
    // Control replies are not part of the day's traffic. A reply cut short has no body left by
    // now, so it is not kept either.
    if (startsWith(req.path, "/_control/") || res.body.empty()) return;
    const std::string type = res.get_header_value("Content-Type");
    // Keeps text formats only, so pictures and clips are not written out.
    if (type.find("json") == std::string::npos && type.find("xml") == std::string::npos &&
        type.find("text") == std::string::npos)
        return;
    // Named by the order of the reply and its path, so that a folder sorts as the day went.
    std::string name = req.path.substr(1);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') c = '_';
    char seq[16];
    // The zeros in front make names sort by number up to 999999.
    std::snprintf(seq, sizeof seq, "%06llu-", static_cast<unsigned long long>(++m_keptReplies));
    // The path's part is cut to 120 characters because file systems limit the length of a name.
    std::ofstream(m_options.keepReplies + "/" + seq + name.substr(0, 120), std::ios::binary) << res.body;
}

void SandboxServer::route(const httplib::Request& req, httplib::Response& res) {
    {
        // Past midnight, today's races become yesterday's and a later day is drawn.
        std::lock_guard lock(m_mutex);
        m_world->moveTo(dayOf(m_clock.now()));
    }
    // Control requests skip the log, overrides and faults, so a test can still clear a fault that
    // hits every other path.
    if (startsWith(req.path, "/_control/")) {
        control(req, res, req.path.substr(10));
        return;
    }
    // Logging has to come before offerGzipOnly, which rewrites a header, for the log to show what
    // the client sent.
    logRequest(req);
    offerGzipOnly(req);

    // A reply set through the control interface stands in for the real one, or changes some of its
    // fields.
    std::string patch;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_overrides.find(req.path);
        if (it != m_overrides.end()) {
            // A complete override answers here, before the faults, so such a request does not
            // count towards any of them. A patch is copied out and applied once the real reply
            // exists.
            if (it->second.patch.empty()) {
                reply(res, it->second.status, it->second.body, it->second.contentType.c_str());
                return;
            }
            patch = it->second.patch;
        }
    }

    Fault fault;
    {
        std::lock_guard lock(m_mutex);
        for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
            // The first fault that matches and is due wins, and the ones after it do not count
            // this request. One that is still waiting for its turn is passed over, so a later one
            // may fire.
            if (!startsWith(req.path, it->path)) continue;
            // With nth 3 and times 2, two matching requests go through, the third and fourth are
            // hit, and then the fault is removed.
            if (++it->seen < it->nth) continue;
            // Copied before the erase below, which makes the iterator unusable. The copy is also
            // read after the lock has been released.
            fault = *it;
            // times 0 means that the fault stays until it is deleted.
            if (++it->fired >= it->times && it->times > 0) m_faults.erase(it);
            break;
        }
    }
    const std::string& k = fault.kind;
    // A delay falls through to the real reply, while the error kinds return without acting on the
    // request. The sleep holds no lock, so other requests carry on meanwhile.
    if (k == "delay")
        std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
    else if (k == "status500")
        return reply(res, 500, "<html><body>Internal Server Error</body></html>", "text/html");
    else if (k == "notfound")
        return reply(res, 404, notFoundPage(req.path), "text/html");
    else if (k == "empty")
        return reply(res, 200, "", "text/plain");
    else if (k == "garbage")
        return reply(res, 200, "\x1f\x8b garbage <<<{{{ not a reply ]]]\xff\xfe", "application/octet-stream");
    else if (k == "drop-before")
        return dropConnection(req);

    act(req, res);
    // Patched before truncation, so that a cut reply is a cut of the patched body.
    if (!patch.empty()) patchReply(res, patch);

    if (k == "truncated") {
        // The body is copied and cleared because a content provider now supplies it. A body of
        // 1000 bytes is announced in full and stops after 500.
        std::string body = res.body;
        std::string type = res.get_header_value("Content-Type");
        res.body.clear();
        cutShort(res, body, body.size() / 2, type);
    } else if (k == "drop-after") {
        // The request has been carried out by now, unlike with drop-before, but the client sees
        // the same lost connection.
        dropConnection(req);
    }
}

void SandboxServer::act(const httplib::Request& req, httplib::Response& res) {
    const std::string& p = req.path;
    if (startsWith(p, "/data/")) return data(req, res, p.substr(6));
    if (startsWith(p, "/web/")) return web(req, res, p.substr(5));
    if (startsWith(p, "/bookmaker/")) {
        // The library's request is copied into the bookmaker's own type, which keeps the HTTP
        // library out of that class.
        HttpRequest r{req.method, req.target, req.body, {}};
        for (const auto& [name, value] : req.headers)
            r.headers.emplace(name, value);
        HttpReply out;
        {
            std::lock_guard lock(m_mutex);
            // The lock is held for the bookmaker's work only, not for copying the request or
            // filling the reply.
            out = m_bookmaker->handle(r, p.substr(11), m_clock.now());
        }
        res.status = out.status;
        // Status 204 means no content, so neither a body nor a type is set.
        if (out.status == 204) return;
        res.set_content(out.body, out.contentType.c_str());
        return;
    }
    if (startsWith(p, "/product/")) {
        if (p == "/product/app/heart-beat.php") return reply(res, 200, "OK", "text/plain");
        return reply(res, 404, notFoundPage(p), "text/html");
    }
    if (p == "/probe/" || p == "/probe")
        return reply(res, 200, "<!DOCTYPE html><html><body><p>Connected.</p></body></html>", "text/html");
    if (p == "/echo/" || p == "/echo")
        return reply(
            res, 200,
            "<html><head><title>Address</title></head><body>Current IP Address: 127.0.0.1</body></html>",
            "text/html");
    if (p == "/") return reply(res, 200, pages::index(base()), "text/html");
    reply(res, 404, notFoundPage(p), "text/html");
}

void SandboxServer::data(const httplib::Request& req, httplib::Response& res, const std::string& rawSub) {
    // Some readers join a root ending in "/" with a path starting with "/".
    const std::string sub = rawSub.substr(std::min(rawSub.find_first_not_of('/'), rawSub.size()));
    static const std::regex versioned(R"(version/(4|4-nb)/(.*))");
    static const std::regex streaming(R"(streaming/race/([^/]+)/?)");
    // Holds positions inside sub, so sub has to be a named string that outlives it.
    std::smatch m;
    // Held while a feed is built, so a reset or a new day cannot change the world halfway through.
    std::lock_guard lock(m_mutex);
    if (std::regex_match(sub, m, streaming)) {
        auto doc = liveStatusFeed(context(false), m[1]);
        if (!doc) return refuse(res, 404, "no race with id " + m[1].str());
        return reply(res, 200, *doc, "application/json");
    }
    if (sub == "vexlor/zelko/0/" || sub == "vexlor/zelko/0")
        return reply(res, 200, searchFeed(context(false)), "application/json");
    if (!std::regex_match(sub, m, versioned)) return refuse(res, 404, "no such data path: " + sub);
    // Both versions share the paths below and differ only in the flag passed to the feeds.
    const bool nb = m[1] == "4-nb";
    const std::string rest = m[2];
    FeedContext c = context(nb);
    std::vector<std::string> parts;
    // The loop also takes the piece after the last slash. "quorvel/races/lists/0/" gives four
    // parts and an empty one, which the next loop removes, so a trailing slash makes no
    // difference.
    for (size_t a = 0, b; a <= rest.size(); a = b + 1) {
        b = rest.find('/', a);
        if (b == std::string::npos) b = rest.size();
        parts.push_back(rest.substr(a, b - a));
    }
    while (!parts.empty() && parts.back().empty())
        parts.pop_back();
    // Compares just the leading parts, which is why the routes also check the number of parts.
    auto is = [&](std::initializer_list<const char*> head) {
        if (parts.size() < head.size()) return false;
        size_t i = 0;
        for (const char* h : head)
            if (parts[i++] != h) return false;
        return true;
    };
    int day = 0;
    // Sends the refusal itself when the day is missing or not a number, so callers simply return
    // on false.
    auto dayAt = [&](size_t i) {
        if (parts.size() <= i || !parseInt(parts[i], day)) {
            refuse(res, 400, "the day code must be a whole number");
            return false;
        }
        return true;
    };
    // Turns an empty optional from a feed into a 404.
    auto send = [&](const std::optional<std::string>& doc, const std::string& what) {
        if (!doc) return refuse(res, 404, "no " + what);
        reply(res, 200, *doc, "application/json");
    };
    if (is({"quorvel", "config", "lists", "0"}) && parts.size() == 4)
        return reply(res, 200, configFeed(c), "application/json");
    if (is({"quorvel", "races", "lists"}) && parts.size() == 4) {
        if (dayAt(3)) reply(res, 200, raceListFeed(c, day), "application/json");
        return;
    }
    if (is({"quorvel", "nextrace", "lists"}) && parts.size() == 4) {
        if (dayAt(3)) reply(res, 200, nextRaceFeed(c, day), "application/json");
        return;
    }
    if (is({"quorvel", "runners", "lists"}) && parts.size() == 5) {
        if (dayAt(3)) send(runnerListFeed(c, day, parts[4]), "race " + parts[4] + " on day " + parts[3]);
        return;
    }
    if (is({"quorvel", "result", "lists"}) && parts.size() == 5) {
        if (dayAt(3)) send(fullResultFeed(c, day, parts[4]), "race " + parts[4] + " on day " + parts[3]);
        return;
    }
    if (is({"quorvel", "simulation", "data"}) && parts.size() == 5) {
        if (dayAt(3)) send(simulationFeed(c, day, parts[4]), "race " + parts[4] + " on day " + parts[3]);
        return;
    }
    if (is({"quorvel", "visualiser", "lists", "0"}) && parts.size() == 5)
        return send(visualiserFeed(c, parts[4]), "race " + parts[4]);
    if (is({"quorvel", "messages", "lists"}) && parts.size() == 4) {
        if (dayAt(3)) reply(res, 200, messagesFeed(c, day), "application/json");
        return;
    }
    // The bookmaker's race id is a number, unlike the race ids above. A missing price document
    // gets an HTML page rather than a JSON error, as the feed itself is XML.
    if (is({"quorvel", "zelko", "prices", "0"}) && parts.size() == 5) {
        int bm = 0;
        if (!parseInt(parts[4], bm)) return refuse(res, 400, "the bookmaker race id must be a whole number");
        auto doc = priceFeed(c, bm);
        if (!doc) return reply(res, 404, notFoundPage(req.path), "text/html");
        return reply(res, 200, *doc, "application/xml");
    }
    if (is({"hfn", "lookup", "address"}) && parts.size() == 4)
        return reply(res, 200, addressLookupFeed(c, parts[3]), "application/json");
    if (is({"hfn", "new", "customer", "0"}) && parts.size() == 4) {
        // The checks go from method to pass key to content type, and the first that fails decides
        // the status: 405, 403 or 415.
        if (req.method != "POST") return refuse(res, 405, "the new-customer notice is a POST");
        if (req.get_header_value("PASSKEY") != kPassKey) return refuse(res, 403, "PASSKEY missing or wrong");
        if (req.get_header_value("Content-Type").find("application/x-www-form-urlencoded") ==
            std::string::npos)
            return refuse(res, 415, "the notice is a form post");
        return reply(res, 200, newCustomerFeed(c), "application/json");
    }
    // A known path with the wrong number of parts ends here as well.
    refuse(res, 404, "no such data path: " + sub);
}

void SandboxServer::web(const httplib::Request& req, httplib::Response& res, const std::string& sub) {
    static const std::regex silks(R"(b2b/img/Silks/hfn_([^/.]+)\.png)");
    static const std::regex paddock(R"(b2b/img/Paddock/(?:p_)+([^_/]+)_([^_/.]+)\.jpg)");
    static const std::regex image(R"(img/(.+)\.png)");
    std::smatch m;
    // Guards the two picture caches as well as the world, so a picture is not drawn twice by two
    // requests at once.
    std::lock_guard lock(m_mutex);
    if (std::regex_match(sub, m, silks)) {
        const Race* r = m_world->raceById(m[1]);
        if (!r) return reply(res, 404, notFoundPage(req.path), "text/html");
        // Drawn at the first request and then kept until a reset, so a later change to a race's
        // silks would not show.
        auto strip = m_silkStrips.find(r->raceId);
        if (strip == m_silkStrips.end()) strip = m_silkStrips.emplace(r->raceId, silksStrip(*r)).first;
        return reply(res, 200, strip->second, "image/png");
    }
    // The world has no photos of its horses: the app draws a runner whose photo is missing itself.
    if (std::regex_match(sub, m, paddock)) return reply(res, 404, notFoundPage(req.path), "text/html");
    static const std::regex video(R"(clips/([a-z-]+)/(\w+)\.avi)");
    if (std::regex_match(sub, m, video)) {
        const std::string& bytes = clip(m[1], m[2]);
        if (bytes.empty()) return reply(res, 404, notFoundPage(req.path), "text/html");
        // Left without a status so that the server answers a range request with 206 and that range.
        res.set_content(bytes, "video/x-msvideo");
        return;
    }
    if (std::regex_match(sub, m, image)) {
        std::string name = m[1];
        // An unknown promotion has an empty banner and falls through to the generic scene at the
        // end.
        if (startsWith(name, "promo/"))
            if (std::string banner = promotionBanner(name.substr(6)); !banner.empty())
                return reply(res, 200, banner, "image/png");
        // The card's video slot, the big race's poster and the stories show the replay scene's stills.
        static const std::map<std::string, std::pair<std::string, Shot>> stills{
            {"still/no-simulation", {"flat-turf", Shot::Start}}, // the Live tab before the off
            {"still/race-off", {"flat-turf", Shot::Gallop}},     // running, with no stream
            {"still/preview", {"flat-turf", Shot::Break}},
            {"still/no-preview", {"flat-turf", Shot::Break}},
            {"still/no-paddock", {"flat-turf", Shot::Start}},
            {"still/paddock", {"flat-turf", Shot::Start}},
            {"still/result", {"flat-turf", Shot::Finish}},
            {"preview/expired", {"flat-turf", Shot::Break}},
        };
        // Each is made once for what it shows: a story's picture changes with its story.
        std::string key;
        std::function<std::optional<Canvas>()> make;
        // Fixed names must be tried before the "preview/" prefix: otherwise "preview/expired"
        // would be looked up as a race and give a 404.
        if (auto it = stills.find(name); it != stills.end()) {
            key = name;
            make = [kind = it->second.first, shot = it->second.second] { return stillPicture(kind, shot); };
        } else if (startsWith(name, "preview/")) {
            const Race* r = m_world->raceById(name.substr(8));
            if (!r) return reply(res, 404, notFoundPage(req.path), "text/html");
            key = name;
            // Captures a pointer into the world. That holds because make runs further down under
            // the same lock and is not kept.
            make = [this, r] { return previewPoster(*m_world, *r); };
        } else if (startsWith(name, "news/")) {
            const auto story = storyBySlug(*m_world, m_clock.now(), name.substr(5));
            if (!story) return reply(res, 404, notFoundPage(req.path), "text/html");
            // Named by content and not by slug, so stories with the same kind, shot and sky share
            // one picture.
            key = story->kind + "/" + shotName(story->shot) + "/" +
                  std::to_string(static_cast<int>(story->sky));
            make = [story] { return stillPicture(story->kind, story->shot, story->sky); };
        }
        // Empty when the name is none of the kinds above; the generic scene then answers.
        if (make) {
            auto made = m_pictures.find(key);
            if (made == m_pictures.end()) {
                const std::optional<Canvas> picture = make();
                // Without the build's stills there is nothing to show.
                if (!picture) return reply(res, 404, notFoundPage(req.path), "text/html");
                made = m_pictures.emplace(key, picture->png()).first;
            }
            return reply(res, 200, made->second, "image/png");
        }
        int w = 640, h = 360;
        if (startsWith(name, "splash/")) w = 720, h = 1280;
        if (startsWith(name, "key/")) w = 600, h = 80;
        // The same name gives the same scene while the process runs; std::hash promises nothing
        // between runs. These scenes are not cached and are drawn again for each request.
        std::uint64_t seed = std::hash<std::string>{}(name);
        return reply(res, 200, namedPicture(w, h, seed), "image/png");
    }
    if (sub == "pages/deposit" && req.method == "POST") {
        std::string user = req.get_param_value("username");
        double amount = 0;
        try {
            // stod throws for empty or non-numeric text, which becomes the 400 below; whether the
            // amount is acceptable is left to the bookmaker.
            amount = std::stod(req.get_param_value("amount"));
        } catch (...) {
            return reply(res, 400, pages::page("Deposit", "<p>Enter an amount in pounds.</p>"), "text/html");
        }
        if (!m_bookmaker->deposit(user, amount, m_clock.now()))
            return reply(res, 400, pages::page("Deposit", "<p>That deposit could not be made.</p>"),
                         "text/html");
        return reply(res, 200, pages::page("Deposit", "<p>Thank you. Your balance has been topped up.</p>"),
                     "text/html");
    }
    static const std::regex story(R"(stories/([0-9-]+)\.html)");
    // A story that does not exist falls through to the fixed pages and then to the 404.
    if (std::regex_match(sub, m, story))
        if (auto page = storyPage(*m_world, m_clock.now(), m[1], base() + "web/"))
            return reply(res, 200, *page, "text/html");
    if (auto page = pages::find(sub, base())) return reply(res, 200, *page, "text/html");
    reply(res, 404, notFoundPage(req.path), "text/html");
}

void SandboxServer::control(const httplib::Request& req, httplib::Response& res, const std::string& sub) {
    json body = json::object();
    // An empty body counts as an empty object, so commands whose fields are all optional can be
    // sent without one.
    if (!req.body.empty()) {
        body = json::parse(req.body, nullptr, false);
        if (body.is_discarded() || !body.is_object())
            return refuse(res, 400, "the body must be a JSON object");
    }
    // Adds the result flag and the clock to the command's own fields. The clock is read after the
    // command has run, so a change of time shows in its own reply.
    auto ok = [&](json extra = json::object()) {
        extra["ok"] = true;
        extra["now"] = Clock::formatIso(m_clock.now());
        reply(res, 200, extra.dump(), "application/json");
    };
    // Held for the whole command, so requests see it either not begun or finished.
    std::lock_guard lock(m_mutex);
    // Reading a field of the wrong type throws, and the handler at the end turns that into a 400
    // instead of a server error.
    try {
        if (sub == "state" && req.method == "GET") {
            json days = json::array();
            for (const Day& d : m_world->days) {
                json races = json::array();
                for (int i : d.races) {
                    // A day stores indexes into the world's list of races, not the races
                    // themselves.
                    const Race& r = m_world->races[static_cast<size_t>(i)];
                    races.push_back({{"race_id", r.raceId},
                                     {"bm_race_id", r.bmRaceId},
                                     {"time", raceTime(r)},
                                     {"course", m_world->courses[static_cast<size_t>(r.courseIndex)].name},
                                     {"runners", r.runners.size()},
                                     {"state", World::stateName(m_world->state(r, m_clock.now()))},
                                     {"off", Clock::formatIso(m_world->offAt(r))},
                                     {"durationSeconds", r.durationSeconds},
                                     {"marketSuspended", r.marketSuspended},
                                     {"eachWay", r.eachWay},
                                     {"bestPrice", r.bestPrice}});
                }
                days.push_back({{"day", d.code}, {"date", feedDate(d.day)}, {"races", races}});
            }
            return ok({{"seed", m_options.seed},
                       {"days", days},
                       {"variants",
                        {{"splash", m_variants.splash},
                         {"consent", m_variants.consent},
                         {"splashFrequency", m_variants.splashFrequency}}}});
        }
        if (sub == "clock" && req.method == "POST") {
            // The time is set first and then advanced, so a request with both fields ends at now
            // plus the advance. The world itself moves to the new day at the next request, in
            // route.
            if (body.contains("now")) {
                auto t = Clock::parseIso(body["now"].get<std::string>());
                if (!t) return refuse(res, 400, "now must look like 2026-12-28T13:05:00");
                m_clock.set(*t);
            }
            if (body.contains("advance")) m_clock.advance(body["advance"].get<std::int64_t>());
            return ok();
        }
        if (sub == "reset" && req.method == "POST") {
            // Without fields, a reset rebuilds the last seed's world at the current clock time.
            std::uint64_t seed = body.value("seed", m_options.seed);
            WorldSeconds t = m_clock.now();
            if (body.contains("now")) {
                auto parsed = Clock::parseIso(body["now"].get<std::string>());
                if (!parsed) return refuse(res, 400, "now must look like 2026-12-28T13:05:00");
                t = *parsed;
            }
            reset(seed, t);
            return ok();
        }
        if (sub == "variants" && req.method == "POST") {
            // Fields are taken one by one and each is stored as soon as it passes, so a refusal
            // further down leaves the earlier ones changed.
            if (body.contains("splash")) {
                std::string s = body["splash"];
                if (s != "picture" && s != "interactive" && s != "none")
                    return refuse(res, 400, "splash: picture, interactive or none");
                m_variants.splash = s;
            }
            if (body.contains("consent")) {
                std::string s = body["consent"];
                if (s != "ask" && s != "none" && s != "absent")
                    return refuse(res, 400, "consent: ask, none or absent");
                m_variants.consent = s;
            }
            if (body.contains("splashFrequency"))
                m_variants.splashFrequency = body["splashFrequency"].get<int>();
            if (body.contains("pictureSeconds"))
                m_variants.pictureSeconds = body["pictureSeconds"].get<int>();
            if (body.contains("bookmakerRoot")) {
                if (!body["bookmakerRoot"].is_string())
                    return refuse(res, 400, "bookmakerRoot: a URL ending in /");
                m_variants.bookmakerRoot = body["bookmakerRoot"].get<std::string>();
            }
            return ok();
        }
        if (sub == "override") {
            if (req.method == "DELETE") {
                // Without a path, all the overrides go.
                if (body.contains("path"))
                    m_overrides.erase(body["path"].get<std::string>());
                else
                    m_overrides.clear();
                return ok();
            }
            if (req.method == "POST") {
                if (!body.contains("path")) return refuse(res, 400, "path is required");
                Override o;
                o.status = body.value("status", 200);
                o.contentType = body.value("contentType", std::string("application/json"));
                o.body = body.value("body", std::string());
                // With a patch, route ignores the status and body given here. An empty object is
                // stored as "{}", which still counts as a patch: the real reply is sent unchanged.
                if (body.contains("patch")) {
                    if (!body["patch"].is_object()) return refuse(res, 400, "patch: an object of fields");
                    o.patch = body["patch"].dump();
                }
                // Trailing white space makes a body of any size that still reads as the same document;
                // its four kinds are mixed so that it does not compress away on the wire.
                const std::size_t padTo = body.value("padTo", std::size_t(0));
                // The limit, 536870912 bytes, is checked before the loop starts to fill memory.
                if (padTo > (std::size_t(512) << 20)) return refuse(res, 400, "padTo is at most 512 MB");
                std::uint32_t mix = 1;
                while (o.body.size() < padTo) {
                    // Unsigned arithmetic wraps at 32 bits, and the top two bits choose one of the
                    // four characters. The first step gives 1015568748, which is below 2^30, so it
                    // picks index 0, the space. The fixed start makes the padding the same each
                    // time.
                    mix = mix * 1664525u + 1013904223u;
                    o.body += " \t\r\n"[mix >> 30];
                }
                // Matched against the whole path without its query; a second override for a path
                // replaces the first.
                m_overrides[body["path"].get<std::string>()] = o;
                return ok();
            }
        }
        if (sub == "fault") {
            if (req.method == "DELETE") {
                m_faults.clear();
                return ok();
            }
            if (req.method == "POST") {
                // These names must match the ones route and its truncation step test for: a kind
                // missing there would be accepted and do nothing.
                static const std::vector<std::string> kinds{"delay",       "status500", "notfound",
                                                            "empty",       "garbage",   "truncated",
                                                            "drop-before", "drop-after"};
                Fault f;
                f.kind = body.value("kind", std::string());
                if (std::find(kinds.begin(), kinds.end(), f.kind) == kinds.end())
                    return refuse(res, 400,
                                  "kind: delay, status500, notfound, empty, garbage, truncated, drop-before "
                                  "or drop-after");
                f.path = body.value("path", std::string());
                // nth counts from 1, and smaller values are raised to it. A negative times becomes
                // 0, which means without end, and a delay is held to two minutes at most.
                f.nth = std::max(1, body.value("nth", 1));
                f.times = std::max(0, body.value("times", 1));
                f.delayMs = std::clamp(body.value("delayMs", 1000), 0, 120000);
                m_faults.push_back(f);
                return ok();
            }
        }
        if (sub == "requests") {
            if (req.method == "DELETE") {
                m_log.clear();
                return ok();
            }
            json list = json::array();
            std::string prefix = req.get_param_value("path");
            // Entries are stored as text, so each is parsed again both to filter it and to nest it
            // as an object in the reply.
            for (const std::string& e : m_log) {
                json j = json::parse(e);
                if (prefix.empty() || startsWith(j["path"].get<std::string>(), prefix)) list.push_back(j);
            }
            return ok({{"requests", list}});
        }
        if (sub == "betsession" && req.method == "DELETE") {
            if (!body.contains("username")) return refuse(res, 400, "username is required");
            return ok({{"ended", m_bookmaker->endBetSessions(body["username"].get<std::string>())}});
        }
        if (sub == "ledger" && req.method == "GET") {
            // Parsed so that the ledger appears as an object in the reply, not as a quoted string.
            json l = json::parse(m_bookmaker->ledgerJson(m_clock.now()));
            return ok({{"ledger", l}});
        }
    } catch (const json::exception& e) {
        return refuse(res, 400, std::string("bad value: ") + e.what());
    }
    // A known command sent with a method it does not take also ends here, which is why the message
    // names the method.
    refuse(res, 404, "no such control: " + req.method + " " + sub);
}

} // namespace sandbox
