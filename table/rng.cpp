#include "table/rng.h"

namespace vw::table {

int32_t Rng::Below(int32_t n) {
    if (n <= 0)
        return 0;
    const uint32_t range = static_cast<uint32_t>(n);
    // Reject the top part of the 32-bit range that does not divide evenly.
    const uint32_t limit = UINT32_MAX - (UINT32_MAX % range + 1) % range;
    uint32_t v = 0;
    do {
        v = static_cast<uint32_t>(engine_());
    } while (v > limit);
    return static_cast<int32_t>(v % range);
}

}  // namespace vw::table
