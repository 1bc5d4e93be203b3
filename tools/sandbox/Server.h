#pragma once
// The sandbox server: the data service, the web sites, the bookmaker and the control interface on one
// loopback port.

#include "Bookmaker.h"
#include "Clock.h"
#include "Feeds.h"
#include "World.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace sandbox {

struct Fault {
    std::string path; // prefix of the request path; empty matches every request
    int nth = 1;      // the Nth matching request from now sets it off
    int times = 1;    // how many matching requests it hits from then on; 0 = all
    std::string kind; // delay, status500, notfound, empty, garbage, truncated, drop-before, drop-after
    int delayMs = 0;
    int seen = 0; // matching requests so far
    int fired = 0;
};

struct Override {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    // When set, a JSON object whose fields replace those of the world's own reply, where they stand in
    // it; status, type and body are then not used.
    std::string patch;
};

struct Options {
    int port = 0;
    std::uint64_t seed = 7;
    WorldSeconds now = 0;
    bool quiet = false;
    // When set, the body of every text reply is written into this folder, one file per reply.
    std::string keepReplies;
};

class SandboxServer {
  public:
    explicit SandboxServer(const Options& options);
    ~SandboxServer();

    // Binds 127.0.0.1 and serves on a thread of its own; returns the port, or -1.
    int start();
    void stop();
    int port() const { return m_port; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
    // The settings file an app needs to reach this server: every host and key, its own host allowed
    // for the bookmaker.
    std::string settingsFile() const;

  private:
    void route(const httplib::Request& req, httplib::Response& res);
    void act(const httplib::Request& req, httplib::Response& res);
    void data(const httplib::Request& req, httplib::Response& res, const std::string& rawSub);
    void web(const httplib::Request& req, httplib::Response& res, const std::string& sub);
    void control(const httplib::Request& req, httplib::Response& res, const std::string& sub);
    void logRequest(const httplib::Request& req);
    void keepReply(const httplib::Request& req, const httplib::Response& res);
    void reset(std::uint64_t seed, WorldSeconds now);
    FeedContext context(bool nonBetting) const;

    Options m_options;
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;
    int m_port = -1;

    mutable std::recursive_mutex m_mutex;
    Clock m_clock;
    std::unique_ptr<World> m_world;
    std::unique_ptr<Bookmaker> m_bookmaker;
    Variants m_variants;
    std::vector<Fault> m_faults;
    std::map<std::string, Override> m_overrides;
    // Each race's silks strip as served: drawing and packing one takes tens of milliseconds.
    std::map<std::string, std::string> m_silkStrips;
    // The pictures made from the scene's stills, as PNG, by what they show.
    std::map<std::string, std::string> m_pictures;
    std::vector<std::string> m_log; // one JSON object per request
    std::atomic<std::uint64_t> m_requestCount{0};
    std::atomic<std::uint64_t> m_keptReplies{0};
    const std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
};

} // namespace sandbox
