// The ticker's worker: downloads and reads the ticker file on its own thread and hands the
// entries to whoever shows them. It keeps the text of the last failure for diagnosis.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ticker/ticker_download.h"
#include "ticker/ticker_entry.h"

namespace vw::ticker {

class TickerFeed {
  public:
    // Called on the worker thread with the entries of a file that holds at least one.
    using EntriesHandler = std::function<void(std::vector<TickerEntry>)>;

    TickerFeed() = default;
    // Cancels a running download and waits for the worker.
    ~TickerFeed();
    TickerFeed(const TickerFeed&) = delete;
    TickerFeed& operator=(const TickerFeed&) = delete;

    // Starts the worker once; later calls do nothing and answer false. The worker ends
    // quietly on any failure, leaving its text in LastError; otherwise it passes the entries
    // to onEntries and ends.
    bool Start(std::string url, DownloadOptions options, EntriesHandler onEntries);

    // Waits until the worker has ended, at most timeout; true when it has (or never ran).
    bool WaitUntilDone(std::chrono::milliseconds timeout);

    std::string LastError() const;
    void SetLastError(std::string text);
    // The transport's own description of the last download failure, for diagnosis.
    std::string LastDetail() const;

  private:
    void Run(std::string url, DownloadOptions options, EntriesHandler onEntries);
    void Finish();

    mutable std::mutex mutex_;
    std::condition_variable doneChanged_;
    bool running_ = false;
    std::string lastError_;
    std::string lastDetail_;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};

}  // namespace vw::ticker
