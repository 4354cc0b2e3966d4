#include "ticker/status_bar_ticker.h"

#include <gtest/gtest.h>

#include "tests/ticker/test_https_server.h"
#include "tests/ticker/wx_test_support.h"
#include "ticker/ticker_defaults.h"
#include "ticker/ticker_errors.h"
#include "ticker/ticker_startup.h"

namespace vw::ticker {
namespace {

using testing::MainWindowStandIn;
using testing::PumpUntil;

constexpr const char* kPath = "/tickertext/ticker.txt";

// The leading colons are needed: inside vw::ticker a plain "testing" means the helpers' own
// namespace, not GoogleTest's.
class StatusBarTickerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // certificates or a server.
        ASSERT_TRUE(pki_.Ok());
        ASSERT_TRUE(server_.Ok());
        download_.caFile = pki_.TrustedCa();
    }

    void InitTicker(int controlId) {
        ticker_.Init(main_.panel, controlId, server_.Url(kPath), DefaultTickerTags(),
                     kTickerTextColour, kTickerBackgroundColour, download_);
    }

    // Waits for the worker, then lets the queued hand-over run.
    void FinishFeed() {
        // A fatal failure here leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(ticker_.WaitForFeed(std::chrono::seconds(20)));
        testing::Pump(std::chrono::milliseconds(50));
    }

    testing::TestPki pki_;
    // The server takes its certificate and key from pki_, so pki_ has to be declared first.
    // Members are destroyed in reverse order, so ticker_ goes before the window it draws on and
    // before the server.
    testing::TestHttpsServer server_{pki_.GoodCert(), pki_.GoodKey()};
    DownloadOptions download_;
    MainWindowStandIn main_;
    StatusBarTicker ticker_;
};

TEST_F(StatusBarTickerTest, StripAppearsOverThePlaceholderWithTheFilesText) {
    server_.Serve(kPath, "200 OK", testing::TickerFileFor({"Good luck", "Have fun"}));
    InitTicker(kTickerPlaceholderId);
    ASSERT_TRUE(ticker_.Start());
    ASSERT_TRUE(PumpUntil([&] { return ticker_.Strip() != nullptr; }));
    TickerStrip* strip = ticker_.Strip();
    EXPECT_TRUE(strip->IsShown());
    EXPECT_EQ(strip->GetParent(), main_.panel);
    EXPECT_EQ(strip->GetRect(), main_.placeholderRect);
    EXPECT_EQ(strip->CurrentText(), "Good luck ... Have fun");
    EXPECT_FALSE(main_.placeholder->IsShown());
    EXPECT_EQ(ticker_.LastError(), "");
    // Its own timers scroll it.
    ASSERT_TRUE(PumpUntil([&] { return strip->LastFrame().rfind("ood luck", 0) == 0; }));
}

TEST_F(StatusBarTickerTest, MissingPlaceholderLeavesItsError) {
    server_.Serve(kPath, "200 OK", testing::TickerFileFor({"Hello"}));
    // No window has this id. The download itself succeeds, and the error arises once the entries
    // reach the window's side.
    InitTicker(4242);
    ASSERT_TRUE(ticker_.Start());
    FinishFeed();
    ASSERT_TRUE(PumpUntil([&] { return !ticker_.LastError().empty(); }));
    EXPECT_EQ(ticker_.LastError(), kErrorPlaceholder);
    EXPECT_EQ(ticker_.Strip(), nullptr);
}

TEST_F(StatusBarTickerTest, FailedDownloadShowsNothing) {
    server_.Serve(kPath, "404 Not Found", "");
    InitTicker(kTickerPlaceholderId);
    ASSERT_TRUE(ticker_.Start());
    FinishFeed();
    EXPECT_EQ(ticker_.LastError(), kErrorDownload);
    EXPECT_EQ(ticker_.Strip(), nullptr);
}

TEST_F(StatusBarTickerTest, StartUpWithCtrlHeldStartsNoTicker) {
    EXPECT_FALSE(StartTickerAtLaunch(ticker_, main_.panel, server_.Url(kPath), true));
    EXPECT_FALSE(ticker_.Start());  // never initialised
    EXPECT_EQ(ticker_.LastError(), "");
}

TEST_F(StatusBarTickerTest, StartUpWithoutCtrlStartsTheTicker) {
    server_.Serve(kPath, "200 OK", testing::TickerFileFor({"Hello"}));
    // StartTickerAtLaunch takes no DownloadOptions, so the test authority cannot be passed in.
    // True means that the ticker was started, not that the download worked.
    ASSERT_TRUE(StartTickerAtLaunch(ticker_, main_.panel, server_.Url(kPath), false));
    FinishFeed();
    // The program trusts only the system's authorities, which did not sign the test server.
    EXPECT_EQ(ticker_.LastError(), kErrorDownload);
}

TEST_F(StatusBarTickerTest, TickerDestroyedWhileDownloadingTakesItsHandOverWithIt) {
    server_.Serve(kPath, "200 OK", testing::TickerFileFor({"Late"}));
    {
        StatusBarTicker ticker;
        ticker.Init(main_.panel, kTickerPlaceholderId, server_.Url(kPath), DefaultTickerTags(),
                    kTickerTextColour, kTickerBackgroundColour, download_);
        ASSERT_TRUE(ticker.Start());
        ASSERT_TRUE(ticker.WaitForFeed(std::chrono::seconds(20)));
        // The entries are queued but not yet handed over when the ticker goes.
    }
    // Gives a left-over hand-over the chance to run. If it did, its strip would be a second child
    // of the panel.
    testing::Pump(std::chrono::milliseconds(100));
    wxWindowList children = main_.panel->GetChildren();
    EXPECT_EQ(children.size(), 1u);  // only the placeholder
}

}  // namespace
}  // namespace vw::ticker
