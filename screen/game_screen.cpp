/*
 * Builds the screen reader from its parts and answers the basic questions about the game window.
 * The constructor copies the reading tables, loads the rank picture and tells the locator how far
 * around the game to capture; the destructor saves the picture again. Window and location requests
 * go to the locator, and each successful location step refreshes the probe rectangles and the
 * record of what is cut off, which later reads and clicks depend on.
 */
#include "screen/game_screen.h"

#include "desktop/mouse_input.h"
#include "recognition/builtin_glyph_table.h"
#include "recognition/glyph_sets.h"
#include "recognition/glyph_table_loader.h"
#include "screen/rank_picture.h"
#include "screen/reading_reach.h"

namespace vw::screen {
using engine::GameModel;

namespace {

// The given table, else the one compiled in (an empty table, in which every glyph reads as
// '.', should that ever fail its checks).
recognition::GlyphTable ChooseGlyphTable(const recognition::GlyphTable* given) {
    // A given table is copied, so the caller's may go away after construction.
    if (given != nullptr)
        return *given;
    recognition::GlyphTableResult builtIn =
        recognition::ParseCompleteGlyphTable(recognition::BuiltinGlyphTableText());
    return builtIn.table ? std::move(*builtIn.table) : recognition::GlyphTable();
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here. Keep
// matcher_ and windows_ declared before locator_, and glyphs_ before recog_, as the later ones are
// built from the earlier.
GameScreen::GameScreen(platform::Desktop& desktop, platform::Clock& clock, GameModel& model,
                       const settings::Settings& settings, desktop::TemplateSource& templates,
                       desktop::RandomSource& random, const ReaderFiles& files)
    : desktop_(desktop),
      clock_(clock),
      model_(model),
      settings_(settings),
      random_(random),
      matcher_(desktop, templates),
      windows_(desktop, clock),
      locator_(desktop, windows_, matcher_),
      glyphs_(ChooseGlyphTable(files.glyphs)),
      recog_(glyphs_,
             [this](WindowId window, const Rect& region) {
                 // Captures through this object's own matcher, which is one reason the reader must
                 // not be copied or moved.
                 return matcher_.CaptureRegion(window, region);
             }),
      rankColours_(recognition::FieldColoursIn(files.colours, recognition::kRankSet)),
      suitColours_(recognition::FieldColoursIn(files.colours, recognition::kSuitSet)),
      betColours_(recognition::FieldColoursIn(files.colours, recognition::kBetSet)),
      coinColours_(recognition::FieldColoursIn(files.colours, recognition::kCoinSet)),
      learnt_(files.learnt != nullptr ? std::optional(recognition::LearntReader(*files.learnt))
                                      : std::nullopt),
      signature_(BlankSignature()),
      rankFile_(files.rankFile.empty() ? DefaultRankPicturePath() : files.rankFile) {
    // The layout must be in place before its reach is asked for below; without a given one the
    // default stays.
    if (files.layout != nullptr)
        layout_ = *files.layout;
    pictures_.rankImage = LoadRankPicture(rankFile_);
    // While tracked, a location step captures only what the reader reads around the game.
    // Elements off their known places are read that much further out.
    const Rect reach = ReadingReach();
    // Twice the layout's reach is added on all four sides: a reach of 3 widens the captured area
    // by 6 pixels each way.
    const int32_t more = 2 * layout_.Reach();
    locator_.SetTrackedReach(
        {reach.left - more, reach.top - more, reach.right + more, reach.bottom + more});
}

GameScreen::~GameScreen() {
    // A failed save loses only the picture of the last rank seen; nothing is reported.
    SaveRankPicture(pictures_.rankImage, rankFile_);
}

bool GameScreen::FindGameWindow() {
    return locator_.FindGameWindow();
}

bool GameScreen::AdoptWindow(const Rect& windowRect) {
    return locator_.AdoptWindow(windowRect);
}

bool GameScreen::HasWindow() const {
    return gameWindow() != kNoWindow;
}

bool GameScreen::HasGameArea() const {
    // An origin coordinate of 0 stands for "not found", so both must be nonzero.
    return HasWindow() && originX() != 0 && originY() != 0;
}

bool GameScreen::IsGameInFront() {
    return HasGameArea() && desktop_.ForegroundWindow() == gameWindow();
}

bool GameScreen::BringGameToFront() {
    return HasWindow() && desktop_.BringToFront(gameWindow());
}

bool GameScreen::FindGame() {
    const desktop::GameLocator::Outcome outcome = locator_.Step();
    // When a step does not locate the game, the probe rectangles and the cut keep their values
    // from the last step that did.
    if (outcome.located) {
        SetProbeRects();
        gameCut_ = desktop::CutOfLocatedGame(desktop_, gameWindow(), screenType(),
                                             Point{originX(), originY()}, locator_.Scale());
    }
    // The locator's answer is passed on as it is; located alone decides whether the update above
    // runs.
    return outcome.answer;
}

bool GameScreen::IsPrimaryButtonDown() {
    return desktop::IsPrimaryButtonDown(desktop_);
}

int32_t GameScreen::RandomBelow(int32_t n) {
    return desktop::RandomBelow(random_, clock_, desktop_, n);
}

}  // namespace vw::screen
