// Minor page faults of the benchmark process, for the "faults per step" counters: a step that
// allocates a fresh frame touches new pages and faults on each of them, a step that reuses
// its frames faults on none once they have been touched.
#pragma once

#include <sys/resource.h>

#include <cstdint>

namespace vw::bench {

// Minor page faults of this process so far (getrusage's ru_minflt).
inline int64_t MinorPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<int64_t>(usage.ru_minflt);
}

// The pages one read of `bytes` touches: the floor a step that captured afresh would fault on.
inline double PagesOf(size_t bytes) {
    return static_cast<double>(bytes) / 4096.0;
}

}  // namespace vw::bench
