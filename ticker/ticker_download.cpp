/*
 * Downloads one file into memory with a blocking libcurl transfer, meant to run on a worker
 * thread. DownloadTickerFile sets every option first and then performs the transfer, during which
 * libcurl calls back into WriteBody to collect the body and CheckCancel to see whether to stop. A
 * Sink on the stack carries the body and the size verdict back, and all libcurl resources are
 * released on every return path.
 */
#include "ticker/ticker_download.h"

#include <curl/curl.h>

#include <memory>

namespace vw::ticker {
namespace {

struct Sink {
    std::string body;
    size_t maxBytes = 0;
    bool tooLarge = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    // The body never grows past maxBytes, so the subtraction cannot wrap, whereas adding the sizes
    // could. With a limit of 1000 and 900 bytes held, a block of 100 is taken and one of 101
    // refused.
    if (bytes > sink->maxBytes - sink->body.size()) {
        sink->tooLarge = true;
        return 0;  // any short count makes libcurl end the transfer with an error
    }
    sink->body.append(data, bytes);
    return bytes;
}

// A nonzero answer makes libcurl abort the transfer, so cancelling takes effect at the next
// progress call, not at once.
int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel->load(std::memory_order_acquire) ? 1 : 0;
}

// Pairs curl_global_init with its cleanup; libcurl counts the calls.
class CurlLibrary {
  public:
    CurlLibrary() : ok_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}
    ~CurlLibrary() {
        if (ok_) {
            curl_global_cleanup();
        }
    }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
    bool Ok() const { return ok_; }

  private:
    bool ok_;
};

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

void SetDetail(std::string* detail, std::string text) {
    if (detail != nullptr) {
        *detail = std::move(text);
    }
}

}  // namespace

std::optional<std::string> DownloadTickerFile(const std::string& url,
                                              const DownloadOptions& options,
                                              const std::atomic<bool>& cancel,
                                              std::string* detail) {
    // Declared first so that it is destroyed last, after the handle and the header list.
    CurlLibrary library;
    if (!library.Ok()) {
        SetDetail(detail, "libcurl could not be initialised");
        return std::nullopt;
    }
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        SetDetail(detail, "libcurl could not be initialised");
        return std::nullopt;
    }
    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const char* header : {"Cache-Control: no-cache", "Pragma: no-cache"}) {
        // On failure the append returns null and leaves the old list untouched, still owned by
        // headers.
        curl_slist* longer = curl_slist_append(headers.get(), header);
        if (longer == nullptr) {
            SetDetail(detail, "out of memory");
            return std::nullopt;
        }
        // Appending to a non-empty list returns the same head pointer. Ownership must be given up
        // before the reset, which would otherwise free the list it is about to hold.
        headers.release();
        headers.reset(longer);
    }

    Sink sink;
    sink.maxBytes = options.maxBytes;
    // Starts empty so that a failure for which libcurl writes no message can be recognised below.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    const curl_off_t maxBytes = static_cast<curl_off_t>(options.maxBytes);
    // The chain stops at the first option refused, and then nothing is transferred, so a download
    // never runs with a restriction left out. NOSIGNAL keeps timeouts from using signals, which
    // matters off the main thread. NOPROGRESS must be 0 or CheckCancel is never called.
    // FAILONERROR turns statuses from 400 up into failures instead of handing over the error page
    // as the body. MAXFILESIZE can refuse an announced length early, while WriteBody counts the
    // bytes that really arrive.
    const bool configured =
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str()) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
        (options.caFile.empty() ||
         curl_easy_setopt(handle, CURLOPT_CAINFO, options.caFile.c_str()) == CURLE_OK) &&
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get()) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, maxBytes) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteBody) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, CheckCancel) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &cancel) == CURLE_OK;
    if (!configured) {
        SetDetail(detail, "libcurl lacks a required option");
        return std::nullopt;
    }

    const CURLcode result = curl_easy_perform(handle);
    if (result != CURLE_OK) {
        // Checked first because libcurl itself would report only a write error here.
        if (sink.tooLarge) {
            SetDetail(detail, "file larger than the size limit");
        } else {
            SetDetail(detail, errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(result));
        }
        return std::nullopt;
    }
    // The body is a member of a local, which a return does not move by itself; the explicit move
    // avoids copying it.
    return std::move(sink.body);
}

}  // namespace vw::ticker
