// velloway-table-server [--port N] [--seed N] [--noise 0-5] [--log FILE] [--size WxH]: the
// practice table as a web page on 127.0.0.1, for playing it inside a real browser. It prints
// the page's address once it listens and ends cleanly on SIGINT or SIGTERM.
#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "core/version.h"
#include "platform/output_file.h"
#include "served_table.h"
#include "server_args.h"
#include "table_routes.h"

namespace {

using vw::table_server::ServerArgs;

int Serve(const ServerArgs& args, const sigset_t& stopSignals) {
    // The port first: a server that cannot listen leaves an earlier log as it was.
    httplib::Server server;
    errno = 0;
    const int port = vw::table_server::BindLoopback(server, args.port);
    if (port < 0) {
        const int code = errno;
        std::fprintf(stderr, "velloway-table-server: cannot listen on 127.0.0.1:%d%s%s\n",
                     args.port, code != 0 ? ": " : "", code != 0 ? std::strerror(code) : "");
        return 1;
    }
    vw::platform::OutputFile log;
    std::string reason;
    if (!args.logPath.empty() && !log.Open(args.logPath, &reason)) {
        std::fprintf(stderr, "velloway-table-server: cannot write %s: %s\n", args.logPath.c_str(),
                     reason.c_str());
        return 1;
    }
    vw::table::TableOptions options;
    options.seed = args.seed;
    options.variant = args.variant;
    options.style = args.style;
    options.hover = args.hover;
    options.dealMs = args.dealMs;
    vw::table::PageOptions page;
    // The browser draws its own toolbar; the picture is the page below it.
    page.toolbarHeight = 0;
    page.noise = args.noise;
    page.noiseSeed = args.seed;
    vw::table_server::ServedTable table(options, page, args.size, log.IsOpen() ? &log : nullptr);
    vw::table_server::AddTableRoutes(server, table);

    std::atomic<bool> running{true};
    std::atomic<bool> listening{true};
    // The clock ticks four times a card while cards turn one by one, else ten times a second.
    const auto tick =
        std::chrono::milliseconds(args.dealMs > 0 ? std::clamp(args.dealMs / 4, 5, 100) : 100);
    std::thread clock([&] {
        const auto start = std::chrono::steady_clock::now();
        while (running.load()) {
            const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start);
            table.SetTime(static_cast<vw::TickCount>(elapsed.count()));
            std::this_thread::sleep_for(tick);
        }
    });
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        running.store(false);
        table.Close();
        // stop() only ends a server that runs: a signal that came before the accept loop
        // started waits for it.
        while (listening.load() && !server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server.stop();
    });

    std::printf("velloway-table-server: serving http://127.0.0.1:%d/\n", port);
    std::fflush(stdout);
    const bool ok = server.listen_after_bind();
    listening.store(false);
    // Ending for any reason other than a signal: wake the signal thread so it can be joined.
    if (running.load())
        pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    clock.join();
    if (log.IsOpen() && !log.Close(&reason)) {
        std::fprintf(stderr, "velloway-table-server: writing %s failed: %s\n", args.logPath.c_str(),
                     reason.c_str());
        return 1;
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // SIGINT and SIGTERM are taken by one thread of the server's own, blocked everywhere else
    // from the start (threads inherit the mask), so that the log is always closed cleanly.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ServerArgs args;
    std::string error;
    if (!vw::table_server::ParseServerArgs({argv + 1, argv + argc}, &args, &error)) {
        std::fprintf(stderr, "velloway-table-server: %s\n%s", error.c_str(),
                     vw::table_server::ServerUsage().c_str());
        return 2;
    }
    if (args.help) {
        std::fputs(vw::table_server::ServerUsage().c_str(), stdout);
        return 0;
    }
    if (args.version) {
        std::printf("velloway-table-server %s\n", vw::kVersion);
        return 0;
    }
    return Serve(args, stopSignals);
}
