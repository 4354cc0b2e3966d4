// The world of the reading tests: the practice table's screens drawn on a browser page in a
// simulated window, read by a GameScreen with the program's own templates and glyph table.
// Each test shows views of the table and reads them; the rank picture goes to a file of the
// test's own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/program_templates.h"
#include "engine/game_model.h"
#include "screen/game_screen.h"
#include "screen/probe_table.h"
#include "settings/settings.h"
#include "sim_world.h"
#include "table/layout.h"
#include "table/page.h"
#include "table/painter.h"
#include "table/template_catalogue.h"

namespace vw::screen::testing {

// A file name in the temporary folder that no other test uses.
inline std::filesystem::path TempRankFile() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("vw_rank_") + info->test_suite_name() + "_" + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    return std::filesystem::temp_directory_path() / (name + ".bmp");
}

class ReadingTest : public ::testing::Test {
  protected:
    static constexpr Rect kWindowRect{20, 30, 1020, 830};  // 1000 x 800

    ReadingTest() : rankFile(TempRankFile()) {
        std::filesystem::remove(rankFile);
        window = world.Open("Payday Poker - Mozilla Firefox", "firefox", kWindowRect);
        screen = MakeScreen();
    }
    ~ReadingTest() override {
        screen.reset();
        std::filesystem::remove(rankFile);
    }

    std::unique_ptr<GameScreen> MakeScreen(const recognition::GlyphTable* glyphs = nullptr) {
        ReaderFiles files;
        files.glyphs = glyphs;
        files.rankFile = rankFile;
        return std::make_unique<GameScreen>(world.desktop, world.clock, model, settings, templates,
                                            random, files);
    }

    // Shows one moment of the game; the picture of the whole window is kept in `shown`.
    void Show(const table::TableView& v) {
        view = v;
        shown = page.Render(table::PaintGame(v), kWindowRect.right - kWindowRect.left,
                            kWindowRect.bottom - kWindowRect.top);
        world.desktop.SetContent(window, std::make_shared<platform::sim::PictureSource>(shown));
    }
    // Where the origin of the shown screen is in the window.
    Point Origin() const { return page.GameToWindow(table::layout::OriginInFrame(view.screen)); }
    Rect AtOrigin(const Rect& r) const { return Offset(r, Origin()); }

    // Reads until the game is found (a changed screen may take a few location steps).
    std::string Read() {
        std::string signature;
        for (int step = 0; step < 8; ++step) {
            signature = screen->ReadScreen();
            if (screen->screenType() != engine::ScreenType::None)
                break;
        }
        EXPECT_EQ(screen->screenType(), view.screen);
        return signature;
    }
    // Shows a view and reads it.
    std::string ShowAndRead(const table::TableView& v) {
        Show(v);
        return Read();
    }

    // A signature with 'X' at the given positions.
    static std::string With(std::initializer_list<int> positions) {
        std::string s = BlankSignature();
        for (const int p : positions)
            s[static_cast<size_t>(p)] = 'X';
        return s;
    }

    desktop::testing::SimWorld world;
    desktop::ProgramTemplateSource templates{""};
    engine::GameModel model;
    settings::Settings settings;
    desktop::RandomSource random{1};
    std::filesystem::path rankFile;
    table::Page page;
    table::TableView view;
    Bitmap shown;
    WindowId window = kNoWindow;
    std::unique_ptr<GameScreen> screen;
};

}  // namespace vw::screen::testing
