// Finding things in captures of the real screen: Velloway's main window and its client area,
// a picture pixel for pixel, the practice table's game on its hand screen, and how closely
// the hint display's picture follows the table's hand.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "platform/desktop.h"

namespace vw::e2e {

// Velloway's main window as the screen shows it.
struct VellowayView {
    WindowId window = kNoWindow;
    Rect frame;    // the window's rectangle, frame included (right and bottom one past)
    Point client;  // the screen position of the client area's top-left pixel
};

// The top-left corner of the first place where `needle` lies in `haystack` pixel for pixel.
std::optional<Point> FindExact(const Bitmap& haystack, const Bitmap& needle);

// Finds Velloway's main window by its class and title, and its client area by the skin's
// top rows. Nothing, with the reason in *why, while it is not (yet) on the screen.
std::optional<VellowayView> FindVelloway(platform::Desktop& desktop, std::string* why);

// The client area of Velloway's window (skin size) in a capture of the whole screen.
Bitmap ClientArea(const Bitmap& screen, const VellowayView& view);

// The origin of the practice table's game on its hand screen (the centre of the hand
// screen's anchor), searched in `region` of a capture of the whole screen; nothing when the
// hand screen does not show there.
std::optional<Point> FindHandScreenOrigin(const Bitmap& screen, const Rect& region);

// The share (0 to 1) of the blocks of the hint display's hand picture, in Velloway's client
// area, whose average colour is within a few steps of the table's hand region (game origin
// `origin` in `screen`) reduced to that picture's size, white shown as the skin behind it.
double HandPictureAgreement(const Bitmap& screen, const Bitmap& client, Point origin);
// The same measure for the bare skin, as the display shows it without any picture: what a
// display that does not show the hand scores.
double BareSkinAgreement(const Bitmap& screen, Point origin);

// Writes a capture as a BMP file; false when it cannot be written.
bool SaveBmp(const Bitmap& picture, const std::filesystem::path& file);

}  // namespace vw::e2e
