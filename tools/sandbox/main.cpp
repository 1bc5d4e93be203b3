// hoofnote-sandbox: the local data service and bookmaker that the app and its tests talk to.

#include "Server.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) {
    g_stop = 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: hoofnote-sandbox [--port N] [--seed N] [--now 2026-12-28T13:05:00] [--quiet]\n"
                 "                        [--keep-replies DIR] [--settings FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    sandbox::Options o;
    std::string settingsPath;
    // By default the day is today and the hour the afternoon, whatever the hour of the start, so that
    // there are finished races, one about to go off and later ones, all at afternoon times.
    const sandbox::WorldSeconds wall = sandbox::Clock::wallClockLocal();
    o.now = wall - wall % 86400 + 14 * 3600 + wall % 3600;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--port") {
            const char* v = value();
            if (!v) return usage();
            o.port = std::atoi(v);
        } else if (a == "--seed") {
            const char* v = value();
            if (!v) return usage();
            o.seed = std::strtoull(v, nullptr, 10);
        } else if (a == "--now") {
            const char* v = value();
            auto t = v ? sandbox::Clock::parseIso(v) : std::nullopt;
            if (!t) return usage();
            o.now = *t;
        } else if (a == "--keep-replies") {
            const char* v = value();
            if (!v) return usage();
            o.keepReplies = v;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--settings") {
            const char* v = value();
            if (!v) return usage();
            settingsPath = v;
        } else {
            return usage();
        }
    }
    sandbox::SandboxServer server(o);
    int port = server.start();
    if (port < 0) {
        std::fprintf(stderr, "hoofnote-sandbox: cannot bind 127.0.0.1:%d\n", o.port);
        return 1;
    }
    if (!settingsPath.empty()) {
        std::ofstream settings(settingsPath, std::ios::trunc);
        settings << server.settingsFile();
        if (!settings) {
            std::fprintf(stderr, "hoofnote-sandbox: cannot write %s\n", settingsPath.c_str());
            return 1;
        }
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("ready http://127.0.0.1:%d/\n", port);
    std::fflush(stdout);
    while (!g_stop)
        pause();
    server.stop();
    return 0;
}
