// What the page may send, checked before anything reaches the table. Each request's
// parameters (from its query string or form body) must be exactly the expected names, each
// once, with plain decimal numbers in range; anything else is refused (HTTP 400).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/geometry.h"
#include "platform/desktop.h"
#include "platform/input.h"

namespace vw::table_server {

// Parameter names and values as the HTTP library hands them over.
using Params = std::multimap<std::string, std::string>;

// POST /mouse: kind=down|up|move|leave, button=0|1|2 (the page's left, middle, right; 0 for a
// move or a leave), x, y inside the picture (where the pointer left it, for a leave).
struct MouseRequest {
    platform::MouseInput::Kind kind = platform::MouseInput::Kind::LeftDown;
    Point at;
    bool leave = false;  // the pointer left the picture
};
std::optional<MouseRequest> ParseMouseRequest(const Params& params, platform::Size picture);

// POST /zoom: percent=10..500, the page's zoom as the browser applies it.
inline constexpr int32_t kMinZoomPercent = 10;
inline constexpr int32_t kMaxZoomPercent = 500;
std::optional<int32_t> ParseZoomRequest(const Params& params);

// GET /frame: after=N, the version of the picture the page shows (0 for none).
std::optional<uint64_t> ParseFrameRequest(const Params& params);

}  // namespace vw::table_server
