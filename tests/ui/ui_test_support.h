// Helpers of the window tests: pictures of known colours for every bitmap id, rendering a
// widget's paint into a picture, reading the screen, and running the event loop.
#pragma once

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/window.h>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <thread>
#include <utility>

#include "core/bitmap.h"
#include "ui/bitmap_lookup.h"
#include "ui/screen_pictures.h"
#include "ui/skin_ids.h"

namespace vw::ui::testing {

// Processes events until done() holds or the timeout passes; answers done(). The default
// timeout is only reached by a failure: display tests run side by side on a busy machine.
inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done() && std::chrono::steady_clock::now() < end) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}
inline void Pump(std::chrono::milliseconds duration) {
    PumpUntil([] { return false; }, duration);
}

// A solid colour for every bitmap id, far from black and white so text shows on it.
inline Colour IdColour(int id) {
    return MakeColour(static_cast<uint8_t>(40 + (id * 37) % 160),
                      static_cast<uint8_t>(40 + (id * 71) % 160),
                      static_cast<uint8_t>(40 + (id * 13) % 160));
}

// Every id gives a picture of its proper size in IdColour(id); ids listed in `overrides` give
// the picture listed instead.
inline BitmapLookup SolidLookup(std::map<int, Bitmap> overrides = {}) {
    return [overrides = std::move(overrides)](int id) {
        if (auto it = overrides.find(id); it != overrides.end())
            return it->second;
        if (id == kSkinBitmapId)
            return Bitmap(kSkinWidth, kSkinHeight, IdColour(id));
        if (id == kMarkerBitmapId)
            return Bitmap(kMarkerSize, kMarkerSize, IdColour(id));
        return Bitmap(kButtonWidth, kButtonHeight, IdColour(id));
    };
}

inline Colour PixelAt(const wxImage& image, int x, int y) {
    return MakeColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Renders paint(dc) into a picture of the given size.
template <typename Paint>
wxImage Render(wxSize size, Paint paint) {
    wxBitmap bitmap(size.GetWidth(), size.GetHeight(), 24);
    {
        wxMemoryDC dc(bitmap);
        paint(dc);
    }
    return bitmap.ConvertToImage();
}

// What the screen shows in the window's client area.
inline wxImage CaptureClientArea(wxWindow& window) {
    const wxSize size = window.GetClientSize();
    const wxPoint origin = window.ClientToScreen(wxPoint(0, 0));
    wxBitmap bitmap(size.GetWidth(), size.GetHeight(), 24);
    {
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        memory.Blit(0, 0, size.GetWidth(), size.GetHeight(), &screen, origin.x, origin.y);
    }
    return bitmap.ConvertToImage();
}

// Screen pictures set by the test.
struct FakePictures : ScreenPictures {
    std::array<Bitmap, 26> probes;
    Bitmap hint;
    Rect hintRect{0, 0, 0, 0};
    Bitmap rank;

    const Bitmap* ProbeImage(int position) const override {
        return position >= 0 && position < 26 ? &probes[static_cast<size_t>(position)] : nullptr;
    }
    const Bitmap* HintImage() const override { return &hint; }
    Rect HintRect() const override { return hintRect; }
    const Bitmap* RankImage() const override { return &rank; }
};

}  // namespace vw::ui::testing
