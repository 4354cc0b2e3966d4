/*
 * Looks the address up in the settings, then replaces an empty answer with the default.
 */
#include "ticker/ticker_address.h"

namespace vw::ticker {

std::string ReadTickerUrl(const settings::CConfig& config) {
    std::string url = config.GetString(kTickerSection, kTickerUrlKey, kDefaultTickerUrl);
    if (url.empty()) {
        url = kDefaultTickerUrl;
    }
    return url;
}

}  // namespace vw::ticker
