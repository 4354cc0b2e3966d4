/*
 * Locates Velloway's window and the table's hand screen in screen captures, and scores how closely
 * the hint display's picture matches the table's hand. FindVelloway gets the window from the
 * desktop, captures its frame and matches the skin's top rows in it; ClientArea then uses that
 * view to cut the client area out of a whole-screen capture. FindHandScreenOrigin supplies the
 * game origin that both agreement functions need. Those rebuild the expected picture from the
 * screen and compare averaged blocks, so small scaling differences hardly matter, while window
 * finding demands exact pixels.
 */
#include "tests/e2e/screen_view.h"

#include <cstdlib>
#include <cstring>

#include "app/program_info.h"
#include "image/dib_image.h"
#include "image/pixel_view.h"
#include "image/template_search.h"
#include "screen/reading_layout.h"
#include "ui/hint_state.h"
#include "ui/resource_bitmaps.h"
#include "ui/skin_ids.h"

namespace vw::e2e {
namespace {

constexpr const char* kVellowayClass = "Velloway";
// Rows of the skin looked for: the top of the skin, above the hint display, is never covered.
constexpr int32_t kSkinRowsMatched = 10;
// The hand screen's anchor templates with their tolerances.
constexpr struct {
    int32_t id;
    int32_t tolerance;
} kHandAnchors[] = {{157, 35}, {210, 25}};
// Blocks of the hand picture compared, and how far their average colours may lie apart.
constexpr int32_t kBlock = 10;
// Applied to red, green and blue separately, limit included: averages of 100 and 120 agree, 100
// and 121 do not.
constexpr int32_t kBlockTolerance = 20;

// Loaded on the first call and kept until the program ends, so the returned reference stays valid.
const Bitmap& Skin() {
    static const Bitmap skin = ui::ResourceBitmaps()(ui::kSkinBitmapId);
    return skin;
}

// Compares three bytes a pixel and only the needle's own width. It checks no bounds: the caller
// must make sure the needle fits at (x, y), as FindExact's loop limits do.
bool RowsEqual(const Bitmap& hay, const Bitmap& needle, int32_t x, int32_t y) {
    const size_t bytes = static_cast<size_t>(needle.Width()) * 3;
    for (int32_t r = 0; r < needle.Height(); ++r)
        if (std::memcmp(hay.Row(y + r) + static_cast<size_t>(x) * 3, needle.Row(r), bytes) != 0)
            return false;
    return true;
}

// What the display shows of the table's hand region reduced to the picture's size (nearest
// source pixel; pure white lets the skin through), and the skin alone.
struct HandPictures {
    Bitmap expected;
    Bitmap skin;
};

HandPictures ExpectedHandPicture(const Bitmap& screen, Point origin) {
    const Rect& r = screen::layout::kHandHintRegion;
    const ui::PictureSize size = ui::HandPictureSize(r);
    // The skin and the client area share their top-left corner, so this one position serves for
    // reading the skin here and for cropping the client in HandPictureAgreement.
    const int32_t left = ui::kHintDisplayLeft + ui::kHandPictureAt.x;
    const int32_t top = ui::kHintDisplayTop + ui::kHandPictureAt.y;
    // The region's right and bottom are inclusive, hence the + 1.
    const int32_t srcW = r.right - r.left + 1;
    const int32_t srcH = r.bottom - r.top + 1;
    HandPictures p{Bitmap(size.width, size.height), Bitmap(size.width, size.height)};
    for (int32_t y = 0; y < size.height; ++y) {
        for (int32_t x = 0; x < size.width; ++x) {
            // Samples the source at the middle of each target pixel, in whole numbers. With a
            // source 300 wide and a picture 100 wide, x = 0 reads column 1 and x = 99 reads column
            // 298, so the result never leaves the region.
            const int32_t sx = origin.x + r.left + (2 * x + 1) * srcW / (2 * size.width);
            const int32_t sy = origin.y + r.top + (2 * y + 1) * srcH / (2 * size.height);
            const Colour under = Skin().Get(left + x, top + y);
            const Colour c = screen.Get(sx, sy);
            p.expected.Set(x, y, c == MakeColour(255, 255, 255) ? under : c);
            p.skin.Set(x, y, under);
        }
    }
    return p;
}

// Blocks at the right and bottom edges are cut to the bitmap: a width of 25 gives blocks of 10, 10
// and 5 columns, each averaged over the pixels it really has.
Colour BlockAverage(const Bitmap& b, int32_t x0, int32_t y0) {
    int64_t sum[3] = {0, 0, 0};
    int64_t n = 0;
    for (int32_t y = y0; y < y0 + kBlock && y < b.Height(); ++y) {
        for (int32_t x = x0; x < x0 + kBlock && x < b.Width(); ++x) {
            const Colour c = b.At(x, y);
            sum[0] += RedOf(c);
            sum[1] += GreenOf(c);
            sum[2] += BlueOf(c);
            ++n;
        }
    }
    // A block that starts outside the bitmap has no pixels; returning early avoids dividing by
    // zero.
    if (n == 0)
        return 0;
    return MakeColour(static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                      static_cast<uint8_t>(sum[2] / n));
}

// The first picture sets the grid, and a cut edge block weighs as much as a full one. Three close
// blocks out of four give 0.75; an empty first picture gives 0.
double Agreement(const Bitmap& a, const Bitmap& b) {
    int32_t blocks = 0;
    int32_t close = 0;
    for (int32_t y = 0; y < a.Height(); y += kBlock) {
        for (int32_t x = 0; x < a.Width(); x += kBlock) {
            const Colour ca = BlockAverage(a, x, y);
            const Colour cb = BlockAverage(b, x, y);
            ++blocks;
            if (std::abs(RedOf(ca) - RedOf(cb)) <= kBlockTolerance &&
                std::abs(GreenOf(ca) - GreenOf(cb)) <= kBlockTolerance &&
                std::abs(BlueOf(ca) - BlueOf(cb)) <= kBlockTolerance)
                ++close;
        }
    }
    return blocks == 0 ? 0.0 : static_cast<double>(close) / blocks;
}

}  // namespace

// Scans row by row, so the topmost match wins, then the leftmost. Comparing the first pixel
// beforehand spares a row comparison at most positions.
std::optional<Point> FindExact(const Bitmap& haystack, const Bitmap& needle) {
    if (needle.Empty() || haystack.Width() < needle.Width() || haystack.Height() < needle.Height())
        return std::nullopt;
    for (int32_t y = 0; y + needle.Height() <= haystack.Height(); ++y)
        for (int32_t x = 0; x + needle.Width() <= haystack.Width(); ++x)
            if (haystack.At(x, y) == needle.At(0, 0) && RowsEqual(haystack, needle, x, y))
                return Point{x, y};
    return std::nullopt;
}

std::optional<VellowayView> FindVelloway(platform::Desktop& desktop, std::string* why) {
    VellowayView view;
    view.window = desktop.FindTopLevel(kVellowayClass, app::kProgramTitle);
    if (view.window == kNoWindow) {
        *why = "no window of class Velloway titled \"" + std::string(app::kProgramTitle) + "\"";
        return std::nullopt;
    }
    if (!desktop.WindowRect(view.window, &view.frame)) {
        *why = "Velloway's window has no rectangle";
        return std::nullopt;
    }
    const Rect& f = view.frame;
    // The frame's right and bottom lie one past the window while the capture takes an inclusive
    // rectangle, hence the - 1.
    const Bitmap shot = desktop.CaptureScreen(Rect{f.left, f.top, f.right - 1, f.bottom - 1});
    const Bitmap top = Skin().Crop(Rect{0, 0, ui::kSkinWidth - 1, kSkinRowsMatched - 1});
    const auto at = FindExact(shot, top);
    if (!at) {
        *why = "Velloway's window does not show its skin (covered or not painted yet)";
        return std::nullopt;
    }
    // The match is relative to the captured frame, so the frame's corner is added: a frame at
    // (100, 50) with the skin found at (4, 30) puts the client area at (104, 80).
    view.client = Point{f.left + at->x, f.top + at->y};
    return view;
}

// The view holds screen coordinates, so the capture must start at the screen's top-left corner,
// and the window must not have moved since the view was taken.
Bitmap ClientArea(const Bitmap& screen, const VellowayView& view) {
    return screen.Crop(Rect{view.client.x, view.client.y, view.client.x + ui::kSkinWidth - 1,
                            view.client.y + ui::kSkinHeight - 1});
}

std::optional<Point> FindHandScreenOrigin(const Bitmap& screen, const Rect& region) {
    Point offset;
    const image::PixelView view = image::PixelView::Of(screen).Clip(region, &offset);
    // The anchors are tried in the order listed, and the first one found anywhere in the region
    // decides the origin.
    for (const auto& anchor : kHandAnchors) {
        const Bitmap picture = ui::ResourceBitmaps()(anchor.id);
        const image::CompiledTemplate t(picture, anchor.tolerance);
        // The match is relative to the clipped view; adding the offset returns it to screen
        // coordinates, and half the template's size moves it to the centre. Offset 100, match 5
        // and width 20 give x = 115.
        if (const auto at = image::FindFirstFit(view, t))
            return Point{offset.x + at->x + t.Width() / 2, offset.y + at->y + t.Height() / 2};
    }
    return std::nullopt;
}

// Both captures should show the same moment, since a hand that changes between them lowers the
// score.
double HandPictureAgreement(const Bitmap& screen, const Bitmap& client, Point origin) {
    const HandPictures p = ExpectedHandPicture(screen, origin);
    const int32_t left = ui::kHintDisplayLeft + ui::kHandPictureAt.x;
    const int32_t top = ui::kHintDisplayTop + ui::kHandPictureAt.y;
    const Bitmap shown =
        client.Crop(Rect{left, top, left + p.expected.Width() - 1, top + p.expected.Height() - 1});
    return Agreement(p.expected, shown);
}

// Gives the baseline to judge HandPictureAgreement against: white parts of the hand region count
// as skin, so even a display without a picture agrees in some blocks.
double BareSkinAgreement(const Bitmap& screen, Point origin) {
    const HandPictures p = ExpectedHandPicture(screen, origin);
    return Agreement(p.expected, p.skin);
}

// A picture that cannot be converted is reported as false without touching the file.
bool SaveBmp(const Bitmap& picture, const std::filesystem::path& file) {
    image::DibImage image;
    return image.LoadFromBitmap(picture) && image.SaveFile(file, image::kDibTypeBmp);
}

}  // namespace vw::e2e
