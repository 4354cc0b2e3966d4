// The world of the GameScreen tests: a simulated desktop with one browser window whose page
// is a picture the test paints, small patterned templates for every id the anchors and
// probes use, and a fresh game model, settings and random source.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "desktop/template_source.h"
#include "engine/game_model.h"
#include "screen/game_screen.h"
#include "settings/settings.h"
#include "sim_world.h"
#include "test_pictures.h"

namespace vw::screen::testing {

using vw::testing::kWhite;

// Template ids and sizes as the game's artwork has them.
struct TemplateSize {
    int32_t id, width, height;
};
inline constexpr TemplateSize kTemplateSizes[] = {
    {998, 7, 23},  {997, 6, 25},  {996, 7, 25},  {994, 23, 23}, {220, 19, 19}, {217, 19, 19},
    {209, 15, 15}, {184, 15, 15}, {182, 13, 13}, {157, 19, 19}, {210, 21, 21}, {171, 19, 19},
    {205, 19, 19}, {173, 12, 27}, {174, 12, 27}, {172, 9, 9},   {175, 9, 9},   {206, 8, 6},
    {995, 33, 28}, {227, 27, 11}, {222, 38, 7},  {223, 38, 7},  {218, 15, 25}, {219, 15, 25},
    {215, 25, 35}, {216, 25, 35}, {213, 11, 11}, {214, 11, 6},  {211, 11, 11}, {212, 9, 7},
    {207, 45, 30}, {208, 45, 30}, {176, 32, 11}, {177, 39, 9},  {195, 39, 9},  {233, 33, 12},
    {234, 56, 37}, {226, 10, 10},
};

class ScreenTest : public ::testing::Test {
  protected:
    static constexpr Rect kWindowRect{50, 40, 1050, 840};  // 1000 x 800

    ScreenTest() {
        for (const TemplateSize& t : kTemplateSizes)
            templates.Add(
                t.id, vw::testing::Pattern(t.width, t.height, static_cast<uint32_t>(t.id), true));
        window = world.Open("Payday Poker - Browser", "firefox", kWindowRect, page);
    }

    Bitmap Template(int32_t id) { return templates.Load(id).value(); }
    // Paints template `id` centred on a window point (as the search reports centres).
    void Put(int32_t id, Point centre) {
        const Bitmap t = Template(id);
        page.Blit(t, centre.x - t.Width() / 2, centre.y - t.Height() / 2);
    }
    // Shows the page as it is now.
    void Show() {
        world.desktop.SetContent(window, std::make_shared<platform::sim::PictureSource>(page));
    }
    void ClearPage() { page = Bitmap(1000, 800, kWhite); }

    // Runs location steps until the game is found; the number of steps, or 0 after `most`.
    int Locate(int most = 6) {
        for (int i = 1; i <= most; ++i)
            if (screen.FindGame())
                return i;
        return 0;
    }

    desktop::testing::SimWorld world;
    desktop::MemoryTemplateSource templates;
    engine::GameModel model;
    settings::Settings settings;
    desktop::RandomSource random{1};
    GameScreen screen{world.desktop, world.clock, model, settings, templates, random};
    Bitmap page{1000, 800, kWhite};
    WindowId window = kNoWindow;
};

}  // namespace vw::screen::testing
