// Feeds arbitrary bytes to the profile reader as a settings file, then checks that writing a
// key reads back, leaves other keys alone and is stable when repeated.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/profile_document.h"
#include "settings/profile_int.h"

namespace {

void Check(bool ok) {
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using vw::settings::ProfileDocument;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    ProfileDocument doc(text);
    Check(doc.Text() == text);  // reading alone changes nothing

    const auto speed = doc.Get("SPEED", "PlaySpeed:");
    if (speed)
        (void)vw::settings::ParseProfileInt(*speed);
    const auto sound = doc.Get("SOUND", "SoundFile:");

    Check(doc.Set("GAME", "betper", "42"));
    Check(doc.Get("GAME", "betper") == "42");
    Check(doc.Get("SPEED", "PlaySpeed:") == speed);
    Check(doc.Get("SOUND", "SoundFile:") == sound);

    // The text written is read the same way again, and setting the same value changes nothing.
    const std::string written = doc.Text();
    ProfileDocument again(written);
    Check(again.Get("GAME", "betper") == "42");
    Check(again.Get("SPEED", "PlaySpeed:") == speed);
    Check(again.Set("GAME", "betper", "42"));
    Check(again.Text() == written);
    return 0;
}
