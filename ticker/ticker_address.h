// Where the ticker file is fetched from. The address is kept in a section of its own in the
// settings file, which the program only reads, so that it can be pointed elsewhere.
#pragma once

#include <string>

#include "settings/config.h"

namespace vw::ticker {

inline constexpr const char* kTickerSection = "TICKER";
inline constexpr const char* kTickerUrlKey = "Url";
inline constexpr const char* kDefaultTickerUrl =
    "https://news.velloway.example/tickertext/ticker.txt";

// The ticker address from the settings file's [TICKER] section, key Url; the default when
// the key is missing or empty. The program never writes this key.
std::string ReadTickerUrl(const settings::CConfig& config);

}  // namespace vw::ticker
