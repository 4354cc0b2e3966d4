// The server over HTTP on the loopback interface: the page, the pictures, the page's requests
// and what it refuses.
#include "table_routes.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <gtest/gtest.h>

#include <thread>

#include "page_html.h"
#include "table_fixture.h"

namespace vw::table_server {
namespace {

using namespace testing;
constexpr platform::Size kSize{1100, 764};

// Runs a real server on its own thread for each test and talks to it through an HTTP client, while
// the test can also look directly at the table and its log.
class TableRoutesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The 100 ms is the longest a request for a newer picture waits, which keeps the test that
        // lets it run out short.
        AddTableRoutes(server, table, std::chrono::milliseconds(100));
        // Port 0 lets the system pick a free port, so test runs don't collide. Binding happens
        // before the thread starts, so the port is known by the time the client needs it.
        port = BindLoopback(server, 0);
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() only ends a server that is already running.
        for (int i = 0; i < 5000 && !server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The loop above gives up after 5000 sleeps of 1 ms, so a server that never starts fails
        // here instead of hanging the test.
        ASSERT_TRUE(server.is_running());
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
    }
    void TearDown() override {
        // Closing the table first wakes any request still waiting for a picture, so no handler
        // holds up the server's end. stop() then makes the listening call return, and only after
        // that can the thread be joined.
        table.Close();
        server.stop();
        // The thread was never started if SetUp failed at the port check, and joining it then
        // would throw.
        if (thread.joinable())
            thread.join();
    }

    int Post(const std::string& path, const std::string& body) {
        const httplib::Result r =
            client->Post(path.c_str(), body, "application/x-www-form-urlencoded");
        // -1 stands for no answer at all. It equals no HTTP status, so a lost connection can't
        // pass for an expected refusal.
        return r ? r->status : -1;
    }

    // The order of these members matters: they are destroyed in reverse, so the log outlives the
    // table that writes to it, and the table outlives the server whose routes use it.
    std::ostringstream log;
    ServedTable table{table::TableOptions{}, ServedPage(), kSize, &log};
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(TableRoutesTest, PageShowsOnePictureAtNaturalSizeUnsmoothed) {
    const httplib::Result r = client->Get("/");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->get_header_value("Content-Type"), "text/html; charset=utf-8");
    const std::string& html = r->body;
    EXPECT_NE(html.find(std::string("<title>") + kPageTitle + "</title>"), std::string::npos);
    EXPECT_NE(html.find("<canvas id=\"table\" width=\"1100\" height=\"764\">"), std::string::npos);
    EXPECT_NE(html.find("width: 1100px; height: 764px; image-rendering: auto;"),
              std::string::npos);
    EXPECT_NE(html.find("margin: 0; padding: 0;"), std::string::npos);
    // No size marker may be left unfilled in the page that is sent.
    EXPECT_EQ(html.find("@W@"), std::string::npos);

    EXPECT_EQ(client->Get("/other")->status, 404);
}

TEST_F(TableRoutesTest, ClickThroughHttpGivesTheNextPictureAtOnce) {
    // The first picture is version 1, so asking for anything after 0 is answered without a wait.
    httplib::Result first = client->Get("/frame?after=0");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(first->get_header_value("Content-Type"), "image/bmp");
    EXPECT_EQ(first->get_header_value("X-Frame-Version"), "1");
    EXPECT_EQ(Decode(first->body), Decode(*table.Current().bmp));

    // Nothing newer yet: the wait runs out with no content.
    EXPECT_EQ(client->Get("/frame?after=1")->status, 204);

    const Point s = StartButton();
    const std::string at = "&x=" + std::to_string(s.x) + "&y=" + std::to_string(s.y);
    EXPECT_EQ(Post("/mouse", "kind=down&button=0" + at), 204);
    // The release completes the click and makes version 2, which the next request, still asking
    // for newer than 1, receives.
    EXPECT_EQ(Post("/mouse", "kind=up&button=0" + at), 204);
    httplib::Result next = client->Get("/frame?after=1");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->status, 200);
    EXPECT_EQ(next->get_header_value("X-Frame-Version"), "2");
    EXPECT_NE(log.str().find("\"name\":\"start\""), std::string::npos);

    EXPECT_EQ(Post("/zoom", "percent=110"), 204);
    EXPECT_NE(log.str().find("\"event\":\"zoom\",\"percent\":110"), std::string::npos);
}

TEST_F(TableRoutesTest, MalformedRequestsAre400AndChangeNothing) {
    // Comparing the whole log afterwards shows that the refused requests left no event of any
    // kind, not even a miss.
    const std::string before = log.str();
    EXPECT_EQ(Post("/mouse", "kind=down&button=0&x=1100&y=5"), 400);
    EXPECT_EQ(Post("/mouse", "kind=down&button=0&x=5"), 400);
    EXPECT_EQ(Post("/mouse", "kind=down&button=9&x=5&y=5"), 400);
    EXPECT_EQ(Post("/zoom", "percent=big"), 400);
    EXPECT_EQ(Post("/mouse", std::string(8192, 'x')), 413);  // over the size limit
    EXPECT_EQ(client->Get("/frame?after=-1")->status, 400);
    EXPECT_EQ(client->Get("/frame")->status, 400);
    EXPECT_EQ(log.str(), before);
    EXPECT_EQ(table.Current().version, 1u);
}

// The server answers on 127.0.0.1 only: the machine's other addresses do not reach it.
TEST_F(TableRoutesTest, NotReachableOnOtherAddresses) {
    ifaddrs* list = nullptr;
    ASSERT_EQ(getifaddrs(&list), 0);
    std::string other;
    for (ifaddrs* a = list; a != nullptr && other.empty(); a = a->ifa_next) {
        // An interface may have no address, and the cast below is valid only for IPv4 entries.
        if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET)
            continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if ((ntohl(in->sin_addr.s_addr) >> 24) == 127)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
        // Copied as text before the list is freed; a non-empty value also ends the loop at the
        // first match.
        other = text;
    }
    freeifaddrs(list);
    if (other.empty())
        GTEST_SKIP() << "this machine has no address besides loopback";
    httplib::Client outside(other, port);
    // Limits the wait to 2 seconds where the connection attempt is silently dropped and not
    // refused.
    outside.set_connection_timeout(2, 0);
    EXPECT_FALSE(outside.Get("/"));
}

}  // namespace
}  // namespace vw::table_server
