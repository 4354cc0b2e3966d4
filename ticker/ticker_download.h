// Fetching the ticker file over HTTPS into memory.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>

namespace vw::ticker {

struct DownloadOptions {
    // A PEM file of certificate authorities to trust instead of the system's; empty for the
    // system's store.
    std::string caFile;
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
    // A body longer than this is refused.
    size_t maxBytes = 1 << 20;
};

// Downloads url and answers its body, or none on any failure: not HTTPS, connection or
// certificate failure, an HTTP error status, a redirect to anything but HTTPS, a body over
// the size limit, a time limit reached, or cancel set to true by another thread. The
// request asks every cache on the way for a fresh copy. Describes the failure in detail
// when one is given.
std::optional<std::string> DownloadTickerFile(const std::string& url,
                                              const DownloadOptions& options,
                                              const std::atomic<bool>& cancel,
                                              std::string* detail = nullptr);

}  // namespace vw::ticker
