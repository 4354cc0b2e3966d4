// GameScreen: the one object through which the rest of the program sees the game. It finds
// the game window and the game inside it, answers the probes of the buttons, signs and
// markers, and plays moves by clicking into the game. The application makes one; tests make
// fresh ones on a simulated desktop.
//
// The files of this class, one job each:
//   game_screen.cpp    construction, window queries, location, the mouse button, random numbers
//   play_moves.cpp     PlayMoves (clicking the decision service's answer)
//   probe_rects.cpp    SetProbeRects (where each probe looks)
//   probes.cpp         the probes ProbePos0 to ProbePos24
//   read_screen.cpp    ReadScreen: the signature, the bet logic, refill timers and pictures
//   board_reading.cpp  the hand, the candidate points and the four-way choice
//   field_reading.cpp  the bet and the coin balance
// reading_layout.h says where each read looks, reading_state.h what is kept between ticks,
// rank_picture.h how the rank picture is loaded and saved.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "desktop/game_locator.h"
#include "desktop/game_visibility.h"
#include "desktop/image_matcher.h"
#include "desktop/random_source.h"
#include "desktop/template_source.h"
#include "desktop/window_chooser.h"
#include "engine/game_model.h"
#include "engine/play_result.h"
#include "engine/signature.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "recognition/field_colours.h"
#include "recognition/glyph_table.h"
#include "recognition/learnt_reader.h"
#include "recognition/text_recog.h"
#include "screen/click_guard.h"
#include "screen/layout_offsets.h"
#include "screen/reading_layout.h"
#include "screen/reading_state.h"
#include "settings/settings.h"

namespace vw::screen {

// What the reader reads with besides the screen.
struct ReaderFiles {
    // The glyph table the text reads compare against; null means the built-in table. It is
    // copied.
    const recognition::GlyphTable* glyphs = nullptr;
    // The colours each glyph set's fields are drawn in, as a calibrated set gives them; null
    // means the fixed colours (FieldColoursOf), as does a set the table lacks. It is copied.
    const recognition::FieldColourTable* colours = nullptr;
    // A calibrated set's learnt glyphs: the fields whose sets they hold are read by contrast
    // and shape against them instead of by colour and the glyph table. Null reads every field
    // the exact way. It is copied.
    const recognition::LearntGlyphs* learnt = nullptr;
    // Where the rank picture is loaded from on construction and saved to on destruction;
    // empty means "rank.bmp" where the program keeps its files (DefaultRankPicturePath).
    std::filesystem::path rankFile;
    // Where the set found the game's elements, off their known places; null means the known
    // geometry. It is copied.
    const LayoutOffsets* layout = nullptr;
};

class GameScreen {
  public:
    GameScreen(platform::Desktop& desktop, platform::Clock& clock, engine::GameModel& model,
               const settings::Settings& settings, desktop::TemplateSource& templates,
               desktop::RandomSource& random, const ReaderFiles& files = {});
    // Saves the rank picture, when there is one, to the file it was loaded from.
    virtual ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // --- the game window ----------------------------------------------------------------
    // Chooses the window to watch; true when there is one.
    bool FindGameWindow();
    // The bookkeeping after FindGameWindow; true when the remembered anchor must go.
    bool AdoptWindow(const Rect& windowRect);
    bool HasWindow() const;
    // The window is known and the game was found in it.
    bool HasGameArea() const;
    // HasGameArea, and the game window is the foreground window.
    bool IsGameInFront();
    bool BringGameToFront();
    // The program's own main window, which is never taken for the game's.
    void SetMainWindowHandle(WindowId w) { windows_.SetMainWindowHandle(w); }
    // A zoom reset of a newly adopted window is still to come.
    bool activatePending() const { return windows_.ActivatePending(); }

    // --- locating the game ----------------------------------------------------------------
    // One location step: snapshot, anchors, origin, screen type and probe rectangles.
    bool FindGame();
    // What of the located game area lies outside its window or off the screen, as measured
    // when the game was last located (nothing when it never was).
    const desktop::GameCut& gameCut() const { return gameCut_; }
    // The game is located and the user can see all of it, so what is read there is the game's
    // and a click lands on it.
    bool IsGameWhollyVisible() const { return HasGameArea() && !gameCut_.Any(); }

    // --- playing ------------------------------------------------------------------------
    // Clicks the moves in order (a signature position: its probe rectangle; kTargetMove:
    // around decisionTarget, only where targets are read on the screen showing). Stops when
    // auto-play ends, when the play-again button may not be clicked, or when the game window
    // is no longer in front. Clicks nothing while the screen still reads as it did at the
    // last click, less than repeatWaitMs() ago, never repeats a deal or draw click the game
    // has answered (its coins or cards changed), and clicks nothing while part of the game is
    // cut off. Answers whether anything was clicked, and if not, why.
    engine::PlayResult PlayMoves(const engine::MoveList& moves);
    // How long a click that shows no answer waits before it is made again: it follows the
    // pace of the game's answers in this session (see click_guard.h).
    TickCount repeatWaitMs() const;
    bool IsPrimaryButtonDown();
    // 0 to n - 1 (see desktop::RandomBelow).
    int32_t RandomBelow(int32_t n);

    // --- probes -------------------------------------------------------------------------
    // Puts every probe rectangle where it belongs relative to the game origin.
    void SetProbeRects();
    char ProbePos0();
    char ProbePos1();
    char ProbePos2();
    char ProbePos3();
    char ProbePos4();
    char ProbePos5();
    char ProbePos6();
    char ProbePos7();
    char ProbePos8();
    char ProbePos13();
    char ProbePos15();
    char ProbePos16();
    char ProbePos18();
    char ProbePos19();
    char ProbePos24();

    // --- reading the screen --------------------------------------------------------------
    // One tick's reading: locates the game, reads what matters on the screen found, fills the
    // game model's hand and point lists and answers the 26-character signature. All '.' when
    // the game is not found; the previous signature, unread, while the user holds the
    // primary mouse button.
    std::string ReadScreen();

    // --- the board ----------------------------------------------------------------------
    // Replaces the model's hand with the five cards read now, left to right.
    void ReadHand();
    // 2 to 14, or 0 when the box shows no rank (window coordinates).
    int32_t ReadRank(const Rect& region);
    // 1 clubs, 2 spades, 3 hearts, 4 diamonds, or 0 when the box shows no suit.
    int32_t ReadSuit(const Rect& region);
    // Whether the hold mark shows in the box.
    bool ProbeHeldMark(const Rect& region);
    // Every pick item, spot or marker of screens 2, 5 and 6 into the model's list.
    void CollectScreen2Points();
    void CollectScreen5Points();
    void CollectScreen6Points();
    // The four doors of screen 4 (when the list is empty) and the one to take.
    void ChooseScreen4();

    // --- the counter fields -------------------------------------------------------------
    // The bet shown in the region (window coordinates); 0 when no digit is read.
    int32_t ReadBet(const Rect& region);
    // The coin balance; 0 when no digit is read. Saturates instead of overflowing.
    int32_t ReadCoins();

    // --- what the reader keeps ----------------------------------------------------------
    // The signature of the last full reading (blank before the first).
    const std::string& storedSignature() const { return signature_; }
    // What the last full reading found.
    const Reading& reading() const { return reading_; }
    const BetState& betState() const { return bet_; }
    const RefillTimers& refillTimers() const { return refill_; }
    const ReaderPictures& pictures() const { return pictures_; }
    const std::filesystem::path& rankFile() const { return rankFile_; }
    // Called whenever the rank picture was replaced, so the main window repaints it.
    void SetRankPictureListener(std::function<void()> listener) {
        rankPictureChanged_ = std::move(listener);
    }

    // --- state --------------------------------------------------------------------------
    WindowId gameWindow() const { return locator_.Area().gameWindow; }
    int32_t originX() const { return locator_.Area().originX; }
    int32_t originY() const { return locator_.Area().originY; }
    engine::ScreenType screenType() const { return locator_.Area().screenType; }
    const std::array<Rect, engine::kSignatureLength>& probeRect() const { return probeRect_; }

    // The snapshot, the searches and the tolerance, for the readers of the screen.
    desktop::ImageMatcher& matcher() { return matcher_; }
    const desktop::GameLocator& locator() const { return locator_; }
    desktop::GameLocator& locator() { return locator_; }
    const desktop::WindowChooser& windows() const { return windows_; }

  protected:
    platform::Desktop& desktop_;
    platform::Clock& clock_;
    engine::GameModel& model_;
    const settings::Settings& settings_;
    desktop::RandomSource& random_;

  private:
    // The common probe: the templates in order within probe rectangle `pos`; on a match the
    // rectangle moves around the centre found (when the probe moves it) and the answer is 'X'.
    char Probe(int32_t pos, Point* found = nullptr);

    // ReadScreen's parts.
    void ReadHandScreen(TickCount now);
    void ProbeBetButtons(int32_t bet, int32_t target);
    void ReadRefillScreen(TickCount now);
    void CaptureHintRegion(const Rect& region);
    void RefreshRankImage();
    void CaptureProbeImages();
    // Takes down what this reading found, for the move player's comparison.
    void KeepReading();
    // The move player's notes on a new reading: the game's answer to the last click and the
    // phase of the hand.
    void NoteReadingForClicks();

    // A region relative to the game origin, in window coordinates.
    Rect AtOrigin(const Rect& relative) const;
    // The same for a region of an element, moved by the set's layout as the element stands
    // relative to the anchor of the screen found.
    Rect AtOrigin(const Rect& relative, Element element, int32_t number = 0) const;
    // The text of a region (window coordinates) in one text colour of a field.
    std::string ReadFieldText(int32_t glyphSet, const recognition::FieldColours& colours,
                              Colour ink, const Rect& region);
    void CollectPoints(std::vector<Point>& list, const layout::CollectorSpec& spec);
    // A field read with the learnt glyphs, when they hold its set: the box as one character,
    // a counter as its digits ('?' for a glyph not read clearly).
    std::optional<std::string> ReadLearnt(int32_t glyphSet, const Rect& region, bool wholeBox);

    desktop::ImageMatcher matcher_;
    desktop::WindowChooser windows_;
    desktop::GameLocator locator_;
    std::array<Rect, engine::kSignatureLength> probeRect_{};
    desktop::GameCut gameCut_;
    LayoutOffsets layout_;

    recognition::GlyphTable glyphs_;
    recognition::TextRecog recog_;
    recognition::FieldColours rankColours_;
    recognition::FieldColours suitColours_;
    recognition::FieldColours betColours_;
    recognition::FieldColours coinColours_;
    std::optional<recognition::LearntReader> learnt_;

    std::string signature_;
    // The last full reading, and the reading the last click was made on.
    Reading reading_;
    LastClick lastClick_;
    GamePace pace_;
    PendingDealDraw dealDraw_;
    // The bet the hand screen showed at the last reading; 0 on other screens.
    int32_t shownBet_ = 0;
    BetState bet_;
    RefillTimers refill_;
    ReaderPictures pictures_;
    std::filesystem::path rankFile_;
    std::function<void()> rankPictureChanged_;
};

}  // namespace vw::screen
