#include "ticker/ticker_strip.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/weakref.h>

#include <string>

#include "tests/ticker/time_zone_fixture.h"
#include "tests/ticker/wx_test_support.h"
#include "ticker/ticker_file.h"

namespace vw::ticker {
namespace {

using testing::MainWindowStandIn;
using testing::PumpUntil;

struct Ink {
    int white = 0;  // pixels of the text colour (or close to it)
    int red = 0;    // pixels of the background colour
    int minRow = 1000, maxRow = -1, minColumn = 1000;
};

Ink InkOf(const wxImage& image) {
    Ink ink;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            if (r == 255 && g == 0 && b == 0) {
                ++ink.red;
            } else if (r > 200 && g > 160 && b > 160) {
                ++ink.white;
                ink.minRow = std::min(ink.minRow, y);
                ink.maxRow = std::max(ink.maxRow, y);
                ink.minColumn = std::min(ink.minColumn, x);
            }
        }
    }
    return ink;
}

// Paints one frame of the strip off screen and answers the picture.
wxImage PaintOffScreen(TickerStrip& strip) {
    const wxSize size = strip.GetClientSize();
    wxBitmap bitmap(size.GetWidth(), size.GetHeight(), 24);
    {
        wxMemoryDC dc(bitmap);
        strip.PaintFrame(dc, size);
    }
    return bitmap.ConvertToImage();
}

// What the screen shows at the strip's place.
wxImage CaptureOnScreen(wxWindow& window) {
    const wxRect rect = window.GetScreenRect();
    wxBitmap bitmap(rect.GetWidth(), rect.GetHeight(), 24);
    {
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        memory.Blit(0, 0, rect.GetWidth(), rect.GetHeight(), &screen, rect.GetX(), rect.GetY());
    }
    return bitmap.ConvertToImage();
}

class TickerStripTest : public TimeZoneTest {
  protected:
    // A strip over the placeholder with the given file, the clock at now_.
    TickerStrip* MakeStrip(const std::string& file) {
        TickerSelection selection(ParseTickerFile(file), {"ALL"}, now_);
        auto* strip = new TickerStrip(main_.panel, main_.placeholderRect, std::move(selection),
                                      TickerStripStyle{}, [this] { return now_; });
        EXPECT_TRUE(strip->Created());
        return strip;
    }

    int64_t now_ = Utc(2020, 6, 1, 12, 0);
    MainWindowStandIn main_;
};

TEST_F(TickerStripTest, ShortTextAppearsWhiteOnRedAtTheLeftAndStaysPut) {
    TickerStrip* strip = MakeStrip("6/1/2020 10:00\n6/2/2020 10:00\n60\nALL\nHi\n");
    EXPECT_FALSE(strip->IsShown());
    ASSERT_TRUE(strip->ShowFirstText());
    EXPECT_TRUE(strip->IsShown());
    EXPECT_EQ(strip->GetRect(), main_.placeholderRect);
    ASSERT_TRUE(PumpUntil([&] { return !strip->LastFrame().empty(); }));
    EXPECT_EQ(strip->LastFrame(), "Hi");

    const wxImage picture = PaintOffScreen(*strip);
    const Ink ink = InkOf(picture);
    EXPECT_GT(ink.white, 5);
    EXPECT_GT(ink.red, picture.GetWidth() * picture.GetHeight() / 2);
    EXPECT_LE(ink.minColumn, 3);  // at the left edge
    // Vertically centred: as much room above the ink as below, give or take the descent.
    EXPECT_LE(std::abs(ink.minRow - (picture.GetHeight() - 1 - ink.maxRow)), 4);
    EXPECT_EQ(strip->LastFrame(), "Hi");

    // On screen: the strip's place shows the red strip with its text.
    const Ink screen = InkOf(CaptureOnScreen(*strip));
    EXPECT_GT(screen.red, picture.GetWidth() * picture.GetHeight() / 2);
    EXPECT_GT(screen.white, 5);
}

TEST_F(TickerStripTest, LongTextScrollsOneCharacterPerPaint) {
    const std::string text = "Welcome to the table: jackpots are doubled all weekend long";
    TickerStrip* strip = MakeStrip("6/1/2020 10:00\n6/2/2020 10:00\n60\nALL\n" + text + "\n");
    ASSERT_TRUE(strip->ShowFirstText());
    ASSERT_TRUE(PumpUntil([&] { return !strip->LastFrame().empty(); }));

    PaintOffScreen(*strip);
    const std::string first = strip->LastFrame();
    ASSERT_LT(first.size(), text.size());  // too wide for the strip: it has moved on
    ASSERT_TRUE(text.ends_with(first)) << first;
    PaintOffScreen(*strip);
    EXPECT_EQ(strip->LastFrame(), first.substr(1));

    // The timer's tick repaints the strip on screen, which moves the text further.
    strip->ScrollTick();
    ASSERT_TRUE(PumpUntil([&] { return strip->LastFrame().size() < first.size() - 1; }));
    const std::string later = strip->LastFrame();
    EXPECT_EQ(text.substr(text.size() - later.size()), later);
}

TEST_F(TickerStripTest, StripGoesWhenItsEntriesExpire) {
    TickerStrip* strip = MakeStrip(
        "6/1/2020 10:00\n6/1/2020 12:00 PM\n60\nALL\nUntil midnight\n"
        "6/1/2020 10:00\n6/2/2020 10:00\n2\nALL\nTwo seconds\n");
    wxWeakRef<TickerStrip> alive(strip);
    ASSERT_TRUE(strip->ShowFirstText());
    EXPECT_EQ(strip->CurrentText(), "Until midnight ... Two seconds");

    strip->RefreshTick();  // count 0
    strip->RefreshTick();  // count 1
    EXPECT_EQ(strip->CurrentText(), "Until midnight ... Two seconds");
    strip->RefreshTick();  // count 2: the second entry's period is over
    EXPECT_EQ(strip->CurrentText(), "Until midnight");
    now_ = Utc(2020, 6, 2, 0, 1);
    strip->RefreshTick();  // the first entry's window is over
    EXPECT_FALSE(strip->IsShown());
    ASSERT_TRUE(PumpUntil([&] { return alive.get() == nullptr; }));
}

TEST_F(TickerStripTest, NothingActiveAtTheStartIsNeverShown) {
    TickerStrip* strip = MakeStrip("6/1/2020 12:30 PM\n6/2/2020 10:00 PM\n60\nALL\nLater\n");
    wxWeakRef<TickerStrip> alive(strip);
    EXPECT_FALSE(strip->ShowFirstText());
    ASSERT_TRUE(strip->StartTimers());
    // The real refresh timer removes the strip about a second later, unseen.
    ASSERT_TRUE(PumpUntil(
        [&] {
            EXPECT_TRUE(alive.get() == nullptr || !alive->IsShown());
            return alive.get() == nullptr;
        },
        std::chrono::seconds(5)));
}

}  // namespace
}  // namespace vw::ticker
