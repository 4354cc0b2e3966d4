// The practice table as one object: the game, the page it is drawn on, its event log and
// the input it understands (left clicks, and Ctrl+0 / Ctrl+plus / Ctrl+minus for the page
// zoom). The simulated desktop and the velloway-table program both drive it.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "core/bitmap.h"
#include "table/event_log.h"
#include "table/game.h"
#include "table/page.h"

namespace vw::table {

// The title of velloway-table's window, on X11 and on Windows: the page title a browser
// showing the game would have.
inline constexpr const char* kTableWindowTitle = "Velloway Practice Table - Jacks or Better";

class PracticeTable {
  public:
    // `log` receives the event log (not owned; may be null).
    PracticeTable(const TableOptions& table, const PageOptions& page, std::ostream* log);
    PracticeTable(const PracticeTable&) = delete;
    PracticeTable& operator=(const PracticeTable&) = delete;

    Game& GetGame() { return game_; }
    const Game& GetGame() const { return game_; }
    Page& GetPage() { return page_; }
    const Page& GetPage() const { return page_; }

    Bitmap Render(int32_t width, int32_t height);
    // The game area as the table's look draws it now, without the page.
    Bitmap PaintGameArea() const;

    // The pointer moved to a window point, or off the window; a table drawing hover lights
    // the button under it.
    void PointerAt(Point window);
    void PointerLeft();
    // Mouse buttons at a window point. A left click acts when it is pressed and released
    // on the same target; a click that lands on no target is logged as a miss.
    void LeftDown(Point window);
    void LeftUp(Point window);
    // Key records with Windows virtual key codes; the Control state is followed from them.
    void Key(uint16_t virtualKey, bool up);
    void SetTime(TickCount now);

    // The origin of the screen shown, in window coordinates (exact at 100 % zoom): the centre
    // of its anchor, wherever the look's jitter moved it.
    Point OriginInWindow() const;
    // Whether cards are still turning after a deal or a draw.
    bool Turning() const;
    // The view as it is drawn now: the game's, with the hover and the cards still turning.
    TableView ShownView() const;

  private:
    // The point relative to the current screen's origin, if it is on the game.
    std::optional<Point> ToOrigin(Point window) const;
    const LayoutJitter& Jitter() const;
    // Which cards turn, left to right, after an action that changed the hand.
    void StartTurning(const TableView& before);

    EventLog log_;
    Game game_;
    Page page_;
    bool controlDown_ = false;
    std::optional<Point> pressedAt_;
    std::optional<Point> pointer_;
    TickCount now_ = 0;
    TickCount turnStart_ = 0;
    std::vector<int32_t> turningCards_;
};

}  // namespace vw::table
