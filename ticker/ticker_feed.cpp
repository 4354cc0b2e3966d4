/*
 * Runs one download-and-parse pass on a worker thread and hands the entries to a callback on that
 * same thread. Start launches Run, whose paths all end in Finish, which clears running_ and wakes
 * WaitUntilDone. The mutex guards running_ and the two error strings, while cancel_ is atomic and
 * needs no lock.
 */
#include "ticker/ticker_feed.h"

#include <optional>
#include <utility>

#include "ticker/ticker_errors.h"
#include "ticker/ticker_file.h"

namespace vw::ticker {

TickerFeed::~TickerFeed() {
    cancel_.store(true, std::memory_order_release);
    if (worker_.joinable()) {
        worker_.join();
    }
}

bool TickerFeed::Start(std::string url, DownloadOptions options, EntriesHandler onEntries) {
    {
        std::lock_guard lock(mutex_);
        // A finished worker stays joinable until the destructor joins it, so a second start is
        // refused even after running_ is false again.
        if (running_ || worker_.joinable()) {
            return false;
        }
        // Set before the thread exists, so a WaitUntilDone straight after Start cannot take a
        // worker that has not run yet for one that has ended.
        running_ = true;
    }
    worker_ = std::thread(&TickerFeed::Run, this, std::move(url), std::move(options),
                          std::move(onEntries));
    return true;
}

void TickerFeed::Run(std::string url, DownloadOptions options, EntriesHandler onEntries) {
    std::string detail;
    const std::optional<std::string> text = DownloadTickerFile(url, options, cancel_, &detail);
    if (!text) {
        {
            std::lock_guard lock(mutex_);
            lastError_ = kErrorDownload;
            lastDetail_ = detail;
        }
        Finish();
        return;
    }
    std::vector<TickerEntry> entries = ParseTickerFile(*text);
    if (entries.empty()) {
        SetLastError(kErrorEmpty);
        Finish();
        return;
    }
    // A cancel that comes after the download still suppresses the callback; once the callback has
    // begun, the destructor waits for it to return.
    if (onEntries && !cancel_.load(std::memory_order_acquire)) {
        onEntries(std::move(entries));
    }
    Finish();
}

void TickerFeed::Finish() {
    {
        std::lock_guard lock(mutex_);
        running_ = false;
    }
    doneChanged_.notify_all();
}

bool TickerFeed::WaitUntilDone(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return doneChanged_.wait_for(lock, timeout, [this] { return !running_; });
}

std::string TickerFeed::LastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

void TickerFeed::SetLastError(std::string text) {
    std::lock_guard lock(mutex_);
    lastError_ = std::move(text);
}

std::string TickerFeed::LastDetail() const {
    std::lock_guard lock(mutex_);
    return lastDetail_;
}

}  // namespace vw::ticker
