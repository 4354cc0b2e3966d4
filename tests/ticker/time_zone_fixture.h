// Fixes the process's time zone for a test and restores it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace vw::ticker {

class TimeZoneTest : public testing::Test {
  protected:
    void SetUp() override { UseTimeZone("UTC0"); }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    void UseTimeZone(const char* tz) {
        // Only the first call in a test saves the old value. A later call would otherwise save the
        // zone set by the test itself, and TearDown would restore that. An empty saved_ means TZ
        // was not set at all.
        if (!remembered_) {
            if (const char* old = std::getenv("TZ")) {
                saved_ = old;
            }
            remembered_ = true;
        }
        setenv("TZ", tz, 1);
        tzset();
    }

    // Calendar seconds of a moment given in UTC.
    static int64_t Utc(int year, unsigned month, unsigned day, int hour, int minute) {
        using namespace std::chrono;
        // Counts from the epoch without consulting TZ, so field initialisers may call it before
        // SetUp. Utc(2020, 6, 1, 12, 0) is 18414 days plus 43200 seconds, 1591012800.
        const sys_days date{std::chrono::year{year} / std::chrono::month{month} /
                            std::chrono::day{day}};
        return duration_cast<seconds>(date.time_since_epoch()).count() + hour * 3600 + minute * 60;
    }

  private:
    bool remembered_ = false;
    std::optional<std::string> saved_;
};

}  // namespace vw::ticker
