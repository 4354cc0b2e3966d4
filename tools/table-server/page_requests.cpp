/*
 * Turns the parameters of the page's three requests into typed values, or into nothing when any
 * part is off. Each parser first has the set of names checked, then reads every number through one
 * strict range check, and only then builds its answer, so a caller never sees a half-filled
 * request.
 */
#include "page_requests.h"

#include <charconv>
#include <initializer_list>

namespace vw::table_server {
namespace {

// The parameters are exactly these names, each given once.
bool HasExactly(const Params& params, std::initializer_list<const char*> names) {
    // A multimap's size counts repeats, so after=1&after=2 has size 2 and fails against one
    // expected name.
    if (params.size() != names.size())
        return false;
    for (const char* name : names)
        if (params.count(name) != 1)
            return false;
    return true;
}

// A plain decimal number (digits only: no sign, space or leading plus) within [lo, hi].
std::optional<uint64_t> Number(const std::string& text, uint64_t lo, uint64_t hi) {
    // The largest 64-bit value, 18446744073709551615, has 20 digits; a longer text is refused even
    // if it is only zeros in front.
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    uint64_t value = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Twenty digits can still overflow: 99999999999999999999 passes the checks above and is
    // refused here through err.
    if (err != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        return std::nullopt;
    return value;
}

// Only for names that HasExactly has confirmed; a missing name would dereference the end iterator.
const std::string& Value(const Params& params, const char* name) {
    return params.find(name)->second;
}

}  // namespace

std::optional<MouseRequest> ParseMouseRequest(const Params& params, platform::Size picture) {
    using Kind = platform::MouseInput::Kind;
    // An empty picture is refused before the limits below are formed: a width of 0 less 1 would
    // wrap to the largest unsigned value and let any x through.
    if (!HasExactly(params, {"kind", "button", "x", "y"}) || picture.width <= 0 ||
        picture.height <= 0)
        return std::nullopt;
    const std::string& kind = Value(params, "kind");
    const bool pointer = kind == "move" || kind == "leave";
    if (kind != "down" && kind != "up" && !pointer)
        return std::nullopt;
    const bool down = kind == "down";
    const auto button = Number(Value(params, "button"), 0, pointer ? 0 : 2);
    const auto x = Number(Value(params, "x"), 0, static_cast<uint64_t>(picture.width) - 1);
    const auto y = Number(Value(params, "y"), 0, static_cast<uint64_t>(picture.height) - 1);
    if (!button || !x || !y)
        return std::nullopt;
    MouseRequest r;
    // A leave travels as a Move with the flag set, so the caller must look at `leave` to tell the
    // two apart.
    if (pointer) {
        r.kind = Kind::Move;
        r.leave = kind == "leave";
        r.at = Point{static_cast<int32_t>(*x), static_cast<int32_t>(*y)};
        return r;
    }
    // Number has limited the button to 0..2, so the default case is exactly 2.
    switch (*button) {
        case 0:
            r.kind = down ? Kind::LeftDown : Kind::LeftUp;
            break;
        case 1:
            r.kind = down ? Kind::MiddleDown : Kind::MiddleUp;
            break;
        default:
            r.kind = down ? Kind::RightDown : Kind::RightUp;
            break;
    }
    r.at = Point{static_cast<int32_t>(*x), static_cast<int32_t>(*y)};
    return r;
}

std::optional<int32_t> ParseZoomRequest(const Params& params) {
    if (!HasExactly(params, {"percent"}))
        return std::nullopt;
    const auto percent = Number(Value(params, "percent"), kMinZoomPercent, kMaxZoomPercent);
    if (!percent)
        return std::nullopt;
    return static_cast<int32_t>(*percent);
}

std::optional<uint64_t> ParseFrameRequest(const Params& params) {
    if (!HasExactly(params, {"after"}))
        return std::nullopt;
    return Number(Value(params, "after"), 0, UINT64_MAX);
}

}  // namespace vw::table_server
