/*
 * Tests the path from a URL to ticker entries: DownloadTickerFile fetches the text, and TickerFeed
 * runs the download in a worker and passes the parsed entries to a callback. Most tests put a
 * response on the local HTTPS server, start a feed and wait for it to finish. A good file reaches
 * the callback; a failure leaves the callback uncalled and a text in LastError. A feed starts once
 * in its life, so tests that need several runs make several feeds.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/ticker/test_https_server.h"
#include "ticker/ticker_download.h"
#include "ticker/ticker_errors.h"
#include "ticker/ticker_feed.h"

namespace vw::ticker {
namespace {

using testing::SilentServer;
using testing::TestHttpsServer;
using testing::TestPki;
using testing::TickerFileFor;

constexpr const char* kPath = "/tickertext/ticker.txt";
// Longer than the fixture's total time limit of 10 seconds, so a download that runs into its limit
// still finishes within the wait.
constexpr auto kWait = std::chrono::seconds(20);

class TickerDownloadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pki_.Ok()) << "openssl could not make the test certificates";
        ASSERT_TRUE(server_.Ok()) << "openssl s_server did not start";
        // Makes the client accept certificates from the "trusted" authority; the "rogue" one stays
        // unknown to it.
        options_.caFile = pki_.TrustedCa();
        options_.connectTimeoutMs = 5000;
        options_.totalTimeoutMs = 10000;
    }

    // Runs the worker to its end; answers the entries it handed over.
    std::vector<TickerEntry> RunFeed(const std::string& url) {
        std::vector<TickerEntry> received;
        bool called = false;
        // The callback writes to the two locals, which are read only after WaitUntilDone has
        // returned.
        EXPECT_TRUE(feed_.Start(url, options_, [&](std::vector<TickerEntry> entries) {
            received = std::move(entries);
            called = true;
        }));
        EXPECT_TRUE(feed_.WaitUntilDone(kWait));
        // The callback must be called exactly when there are entries: a call with an empty list
        // would fail here.
        EXPECT_EQ(called, !received.empty());
        return received;
    }

    TestPki pki_;
    TestHttpsServer server_{pki_.GoodCert(), pki_.GoodKey()};
    DownloadOptions options_;
    TickerFeed feed_;
};

TEST_F(TickerDownloadTest, GoodFileGivesItsEntries) {
    server_.Serve(kPath, "200 OK", TickerFileFor({"Hello", "World"}));
    const auto entries = RunFeed(server_.Url(kPath));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "Hello");
    EXPECT_EQ(entries[1].text, "World");
    EXPECT_EQ(feed_.LastError(), "");
}

TEST_F(TickerDownloadTest, BodyAtTheSizeLimitIsAccepted) {
    std::string body = TickerFileFor({"Big"});
    // The padding is line ends, which the parser skips, so only the size changes and not the
    // entries. The limit itself is still allowed; one byte more is the failing case in the next
    // test.
    body.resize(options_.maxBytes, '\n');
    server_.Serve(kPath, "200 OK", body);
    std::atomic<bool> cancel{false};
    const auto text = DownloadTickerFile(server_.Url(kPath), options_, cancel);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->size(), options_.maxBytes);
}

TEST_F(TickerDownloadTest, FailuresEndTheWorkerQuietlyWithTheirText) {
    const std::string good = TickerFileFor({"Hello"});
    std::string tooLarge = good;
    tooLarge.resize(options_.maxBytes + 1, '\n');
    // The body sent with this header is small and valid, so the refusal must come from the
    // declared length.
    const std::string declaredTooLarge =
        "Content-Length: " + std::to_string(options_.maxBytes + 1) + "\r\n";

    const struct {
        const char* name;
        std::string status, body, headers;
        const char* error;
    } cases[] = {
        {"not found", "404 Not Found", "no such file", "", kErrorDownload},
        {"over the size limit", "200 OK", tooLarge, "", kErrorDownload},
        {"declared over the size limit", "200 OK", good, declaredTooLarge, kErrorDownload},
        {"empty file", "200 OK", "", "", kErrorEmpty},
        {"no complete entry", "200 OK", "1/1/2000 10:00\n1/1/2099 10:00\n60\nALL\n", "",
         kErrorEmpty},
        {"redirect to plain HTTP", "302 Found", "",
         "Location: http://127.0.0.1:" + std::to_string(server_.Port()) + "/other.txt\r\n",
         kErrorDownload},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server_.Serve(kPath, c.status, c.body, c.headers);
        // A new feed for each case, because a feed that has run refuses a second Start.
        TickerFeed feed;
        bool called = false;
        ASSERT_TRUE(feed.Start(server_.Url(kPath), options_,
                               [&](std::vector<TickerEntry>) { called = true; }));
        ASSERT_TRUE(feed.WaitUntilDone(kWait));
        EXPECT_FALSE(called);
        EXPECT_EQ(feed.LastError(), c.error) << feed.LastDetail();
    }
}

TEST_F(TickerDownloadTest, RedirectToHttpsIsFollowed) {
    server_.Serve("/moved.txt", "200 OK", TickerFileFor({"Moved"}));
    server_.Serve(kPath, "301 Moved Permanently", "",
                  "Location: " + server_.Url("/moved.txt") + "\r\n");
    const auto entries = RunFeed(server_.Url(kPath));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, "Moved");
}

TEST_F(TickerDownloadTest, ServerSignedByAnotherAuthorityIsRefused) {
    TestHttpsServer rogue(pki_.RogueCert(), pki_.RogueKey());
    ASSERT_TRUE(rogue.Ok());
    rogue.Serve(kPath, "200 OK", TickerFileFor({"Forged"}));
    EXPECT_TRUE(RunFeed(rogue.Url(kPath)).empty());
    EXPECT_EQ(feed_.LastError(), kErrorDownload);
    EXPECT_NE(feed_.LastDetail(), "");
}

TEST_F(TickerDownloadTest, PlainHttpAddressIsRefused) {
    EXPECT_TRUE(RunFeed("http://127.0.0.1:" + std::to_string(server_.Port()) + kPath).empty());
    EXPECT_EQ(feed_.LastError(), kErrorDownload);
}

TEST_F(TickerDownloadTest, ServerThatNeverAnswersRunsIntoTheTimeLimit) {
    SilentServer silent;
    ASSERT_GT(silent.Port(), 0);
    // The listener's backlog accepts the connection, so the client waits for an answer that does
    // not come until these 500 milliseconds are over. The bound of 10 seconds below leaves room
    // for a slow machine.
    options_.totalTimeoutMs = 500;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(RunFeed("https://127.0.0.1:" + std::to_string(silent.Port()) + kPath).empty());
    EXPECT_EQ(feed_.LastError(), kErrorDownload);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST_F(TickerDownloadTest, DestroyingTheFeedCancelsAHangingDownload) {
    SilentServer silent;
    ASSERT_GT(silent.Port(), 0);
    options_.totalTimeoutMs = 60000;
    const auto started = std::chrono::steady_clock::now();
    {
        TickerFeed feed;
        ASSERT_TRUE(feed.Start("https://127.0.0.1:" + std::to_string(silent.Port()) + kPath,
                               options_, [](std::vector<TickerEntry>) {}));
        // False shows that the worker is still busy when the feed goes out of scope, so the
        // destructor has a running download to stop.
        EXPECT_FALSE(feed.WaitUntilDone(std::chrono::milliseconds(200)));
    }
    // Taken after the inner block, so the time spent in the destructor counts.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST_F(TickerDownloadTest, StartsOnlyOnce) {
    server_.Serve(kPath, "200 OK", TickerFileFor({"Once"}));
    ASSERT_EQ(RunFeed(server_.Url(kPath)).size(), 1u);
    // The first run has finished by now, so the refusal is not just for a feed that is still
    // running.
    EXPECT_FALSE(feed_.Start(server_.Url(kPath), options_, [](std::vector<TickerEntry>) {}));
}

}  // namespace
}  // namespace vw::ticker
