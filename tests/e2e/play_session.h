// One run of the practice table and Velloway on the real X display, driven as a user would:
// both programs started with files of the run's own, Velloway's window found on the screen,
// its AutoPlay button clicked through XTest, the table's event log followed while it plays,
// the primary button held down to stop it, and screenshots of the desktop along the way. The
// end-to-end test and the demo both run it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "platform/desktop.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/screen_view.h"
#include "tests/e2e/slot_renderer.h"

namespace vw::e2e {

struct SessionOptions {
    std::filesystem::path vellowayProgram;
    std::filesystem::path tableProgram;
    // Logs, program output and screenshots go here.
    std::filesystem::path outputFolder;
    uint32_t seed = 7;
    int32_t playSpeed = 1;
    // The bet setting (1 to 11 name the levels 10 to 150).
    int32_t betper = 4;
};

// The files of a run inside its output folder.
struct SessionFiles {
    std::filesystem::path tableLog;     // the table's event log (JSON lines)
    std::filesystem::path tableOutput;  // velloway-table's standard output and error
    std::filesystem::path vellowayOutput;
    std::filesystem::path readTimes;  // Velloway's screen-reading times, one a line
    std::filesystem::path settings;   // the settings file Velloway was started with
};

class PlaySession {
  public:
    // Needs a running wxWidgets application (for painting the status texts to compare).
    PlaySession(platform::Desktop& desktop, SessionOptions options);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    const SessionFiles& Files() const { return files_; }
    platform::Desktop& Desktop() { return desktop_; }
    SlotRenderer& Slots() { return slots_; }

    // Writes the settings file, starts the table and then Velloway, and waits until Velloway
    // has found the game (its state text reads "Monitoring game..."). False with the reason
    // in *error.
    bool Start(std::string* error);

    // Finds the AutoPlay button on the screen, clicks its middle and waits until it has
    // changed its look: AUTOPLAY to STOP (on), or STOP to AUTOPLAY (off). False with the
    // reason in *error.
    bool ClickAutoPlay(bool on, std::string* error);
    // Whether the AutoPlay button shows its running look (STOP) now.
    bool AutoPlayShowsStop();

    // The table's event log so far, complete lines only.
    std::vector<std::string> LogLines() const;
    // Polls every 50 ms until done() holds or `limit` passes, calling watch() on each poll;
    // false (with *error) when the limit passed or a program ended.
    bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                   const std::function<void()>& watch, const std::string& what, std::string* error);

    // Both programs still run; otherwise *error says which ended and how.
    bool ProgramsRunning(std::string* error);

    // The whole screen, and Velloway's client area in it.
    Bitmap CaptureScreen();
    std::optional<VellowayView> Velloway() const { return velloway_; }
    Bitmap VellowayClient(const Bitmap& screen) const;
    // The practice table's window rectangle (inclusive), or an empty one.
    Rect TableRect();

    // Saves the screen as <name>.bmp in the output folder; the path, or empty on failure.
    std::filesystem::path Screenshot(const std::string& name);
    std::filesystem::path Screenshot(const Bitmap& screen, const std::string& name);

    // A screen point that no window covers, for the pointer to rest on; nothing when every
    // point of the screen is covered.
    std::optional<Point> FreeSpot();
    // Moves the pointer, presses or releases the primary button, through XTest.
    void MovePointer(Point screen);
    void PrimaryButton(bool down);

    // The last lines of both programs' output and of the event log, for failure messages.
    std::string Diagnostics() const;

    // Ends both programs.
    void Stop();

  private:
    std::optional<Point> FindAutoPlayButton(const std::vector<int>& looks);

    platform::Desktop& desktop_;
    SessionOptions options_;
    SessionFiles files_;
    std::filesystem::path scratch_;
    ChildProcess table_;
    ChildProcess vellowayProcess_;
    SlotRenderer slots_;
    std::optional<VellowayView> velloway_;
};

// The bet amount a betper setting of 1 to 11 names.
int32_t BetOfSetting(int32_t betper);

// The last `count` lines of a text file.
std::string TailOf(const std::filesystem::path& file, size_t count);

}  // namespace vw::e2e
