// A port another server already listens on is refused, by the binding and by the program,
// while a port freed a moment ago can be taken again at once.
#include <httplib.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/temp_folder.h"
#include "table_routes.h"

namespace vw::table_server {
namespace {

// A server of cpp-httplib's on 127.0.0.1 at any free port, answering GET / until it goes.
class ListeningServer {
  public:
    ListeningServer() {
        server.Get("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("busy", "text/plain");
        });
        port = BindLoopback(server, 0);
        if (port <= 0)
            return;
        thread = std::thread([this] { server.listen_after_bind(); });
        for (int i = 0; i < 5000 && !server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ListeningServer() {
        server.stop();
        if (thread.joinable())
            thread.join();
    }
    ListeningServer(const ListeningServer&) = delete;
    ListeningServer& operator=(const ListeningServer&) = delete;

    httplib::Server server;
    int port = -1;
    std::thread thread;
};

TEST(BusyPort, ASecondServerCannotBindAPortInUseButTheFreedPortIsFreeAtOnce) {
    int port = 0;
    {
        ListeningServer first;
        ASSERT_GT(first.port, 0);
        ASSERT_TRUE(first.server.is_running());
        port = first.port;
        httplib::Client client("127.0.0.1", port);
        const httplib::Result r = client.Get("/");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->body, "busy");

        httplib::Server second;
        EXPECT_EQ(BindLoopback(second, port), -1);
        // The first one still has every request to itself.
        for (int i = 0; i < 5; ++i) {
            httplib::Client again("127.0.0.1", port);
            const httplib::Result a = again.Get("/");
            ASSERT_TRUE(a);
            EXPECT_EQ(a->body, "busy");
        }
    }
    // The connection just closed may linger on the port; a restart still gets it.
    httplib::Server restarted;
    EXPECT_EQ(BindLoopback(restarted, port), port);
}

TEST(BusyPort, TheProgramRefusesAPortInUseWithStatus1AndLeavesNoLog) {
    ListeningServer first;
    ASSERT_GT(first.port, 0);
    const platform::TempFolder folder("vw-busy-port");
    ASSERT_FALSE(folder.path().empty()) << folder.error();
    const std::filesystem::path log = folder.path() / "events.jsonl";
    // A program that did bind would serve until stopped: the timeout ends it with 124.
    const std::string command = "timeout 20 '" + std::string(VW_TABLE_SERVER) + "' --port " +
                                std::to_string(first.port) + " --log '" + log.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char chunk[256];
    while (const size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
        output.append(chunk, n);
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_NE(output.find("cannot listen on 127.0.0.1:" + std::to_string(first.port) +
                          ": Address already in use"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("serving"), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(log));
}

}  // namespace
}  // namespace vw::table_server
