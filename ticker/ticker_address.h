// Where the ticker file is fetched from. The address is kept in a section of its own in the
// settings file, which the program only reads, so that it can be pointed elsewhere.
#pragma once

namespace vw::ticker {

inline constexpr const char* kTickerSection = "TICKER";
inline constexpr const char* kTickerUrlKey = "Url";
inline constexpr const char* kDefaultTickerUrl =
    "https://news.velloway.example/tickertext/ticker.txt";

}  // namespace vw::ticker
