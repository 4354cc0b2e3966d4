/*
 * Collects look options into one request and then loads the look from it. Callers test a name with
 * IsStyleOption, pass it with its value to TakeStyleOption, and finish with LoadStyle. Whether a
 * style, deck or font exists is judged at loading, not when the option is taken.
 */
#include "table/style_options.h"

#include <charconv>
#include <cstdint>

namespace vw::table {

bool IsStyleOption(const std::string& name) {
    return name == "--style" || name == "--deck" || name == "--font" || name == "--layout-jitter" ||
           name == "--layout-seed";
}

bool TakeStyleOption(const std::string& name, const std::string& value,
                     table::StyleRequest* request, std::string* error) {
    if (name == "--layout-jitter" || name == "--layout-seed") {
        const bool jitter = name == "--layout-jitter";
        bool& given = jitter ? request->layoutJitterGiven : request->layoutSeedGiven;
        // A flag marks the repeat because 0 is a valid number; the text options below can use
        // emptiness instead.
        if (given) {
            *error = name + " is given twice";
            return false;
        }
        int64_t n = 0;
        const int64_t most = jitter ? kMaxLayoutJitter : int64_t{UINT32_MAX};
        // int64_t holds the whole uint32_t range and negative numbers too, so 4294967296 and -1
        // parse and then fail the range test, while 3x fails because parsing stops before the end.
        const auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (value.empty() || err != std::errc() || end != value.data() + value.size() || n < 0 ||
            n > most) {
            *error =
                "bad value for " + name + ": '" + value + "' (0.." + std::to_string(most) + ")";
            return false;
        }
        given = true;
        if (jitter)
            request->layoutJitter = static_cast<int32_t>(n);
        else
            request->layoutSeed = static_cast<uint32_t>(n);
        return true;
    }
    // Names outside the five fall through to the font, so IsStyleOption has to be asked first.
    std::string* slot = name == "--style"  ? &request->style
                        : name == "--deck" ? &request->deck
                                           : &request->font;
    if (value.empty()) {
        *error = name + " needs a value";
        return false;
    }
    if (!slot->empty()) {
        *error = name + " is given twice";
        return false;
    }
    *slot = value;
    return true;
}

std::shared_ptr<const table::TableStyle> LoadStyle(const table::StyleRequest& request,
                                                   std::string* error) {
    std::string reason;
    std::shared_ptr<const table::TableStyle> style = table::LoadTableStyle(request, &reason);
    if (!style)
        *error = "bad look: " + reason;
    return style;
}

}  // namespace vw::table
