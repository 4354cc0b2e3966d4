/*
 * Runs the practice table and Velloway as separate programs and drives them from outside, with
 * screen captures and pointer input. Start clears the output folder, writes the settings, brings
 * up the table and then Velloway, and waits until Velloway shows that it has found the game. The
 * window position found there is kept and used by the later captures and clicks. Waits go through
 * WaitUntil, which also notices when a program has ended. What was played is read back from the
 * log file in the output folder.
 */
#include "tests/e2e/play_session.h"

#include <array>
#include <deque>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/input.h"
#include "table/event_log_reader.h"
#include "ui/resource_bitmaps.h"
#include "ui/skin_ids.h"
#include "ui/skin_layout.h"

namespace vw::e2e {

using table::ReadLogLines;

namespace {

using namespace std::chrono_literals;

constexpr const char* kTableClass = "velloway-table";
constexpr const char* kMonitoring = "Monitoring game...";
// Where the AutoPlay button sits in the client area, and its size.
constexpr Rect kAutoPlayArea{115, 234, 115 + ui::kButtonWidth - 1, 234 + ui::kButtonHeight - 1};

void Sleep(std::chrono::milliseconds d) {
    std::this_thread::sleep_for(d);
}

}  // namespace

int32_t BetOfSetting(int32_t betper) {
    static constexpr std::array<int32_t, 12> kAmounts = {0,  10, 15, 20,  25,  40,
                                                         55, 70, 85, 100, 125, 150};
    // The setting is the index, with entry 0 as filler: 4 gives 25. The range is checked before
    // the cast, since a negative setting would turn into a huge index. Settings outside 1 to 11
    // give 0.
    return betper >= 1 && betper <= 11 ? kAmounts[static_cast<size_t>(betper)] : 0;
}

std::string TailOf(const std::filesystem::path& file, size_t count) {
    std::ifstream in(file);
    std::deque<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        // Drops the oldest line as soon as there is one too many, so a long log never sits in
        // memory whole. A file that cannot be opened gives no lines and ends up as "(empty)".
        if (lines.size() > count)
            lines.pop_front();
    }
    std::string text;
    for (const std::string& l : lines)
        text += "    " + l + "\n";
    return text.empty() ? "    (empty)\n" : text;
}

PlaySession::PlaySession(platform::Desktop& desktop, SessionOptions options)
    : desktop_(desktop), options_(std::move(options)) {
    // Read from the member, because the parameter has been moved from. Only paths are worked out
    // here; the disk is not touched before Start.
    const auto& out = options_.outputFolder;
    files_.tableLog = out / "table-events.jsonl";
    files_.tableOutput = out / "velloway-table.out";
    files_.vellowayOutput = out / "velloway.out";
    files_.readTimes = out / "read-times.txt";
    files_.settings = out / "Brennick.ini";
    scratch_ = out / "home";
}

PlaySession::~PlaySession() {
    // Also covers a Start that gave up halfway with a program already running.
    Stop();
}

void PlaySession::Stop() {
    // The reverse of the starting order, so Velloway is not left looking at a table that has gone.
    vellowayProcess_.Stop();
    table_.Stop();
}

// On failure `error` names the step, and programs already started keep running until Stop.
bool PlaySession::Start(std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(options_.outputFolder, ec);
    // Lines left from an earlier run in the same folder would otherwise be read as part of this
    // one. A folder that could not be made shows up below, when the settings file fails to open.
    for (const auto& f : {files_.tableLog, files_.tableOutput, files_.vellowayOutput,
                          files_.readTimes, files_.settings})
        std::filesystem::remove(f, ec);
    std::filesystem::remove_all(scratch_, ec);
    std::filesystem::create_directories(scratch_, ec);
    {
        // The ticker is pointed at a closed local port: it fails at once and shows nothing.
        std::ofstream ini(files_.settings);
        // The enclosing block closes the file, which writes out its buffer, before Velloway is
        // started with it.
        ini << "[SPEED]\nPlaySpeed:=" << options_.playSpeed
            << "\n[GENERAL]\nAlwaysHint:=1\nMinimizeToTray:=0\nAlwaysOnTop:=1\n"
               "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=6\n"
               "[SOUND]\nPlaySoundOnStart2:=0\n"
               "[GAME]\nrefillbucket=1\nlowerstakes=1\nlines=0\nbetper="
            << options_.betper << "\n[TICKER]\nUrl=https://127.0.0.1:9/tickertext/ticker.txt\n";
        if (!ini) {
            *error = "cannot write " + files_.settings.string();
            return false;
        }
    }
    // The programs keep their per-user files (templates, bug reports) in the run's folder and
    // need no sound device.
    const std::vector<std::string> env{"XDG_CONFIG_HOME=" + scratch_.string(),
                                       "SDL_AUDIODRIVER=dummy", "NO_AT_BRIDGE=1"};
    if (!table_.Start(options_.tableProgram,
                      {"--seed", std::to_string(options_.seed), "--log", files_.tableLog.string()},
                      env, files_.tableOutput, error))
        return false;
    // Velloway is started only after this, so the game is already on the screen when it begins to
    // look.
    if (!WaitUntil([&] { return desktop_.FindTopLevel(kTableClass, "") != kNoWindow; }, 20s, {},
                   "the practice table's window to show", error))
        return false;

    std::vector<std::string> vellowayEnv = env;
    // Added to a copy, so the table does not get this variable.
    vellowayEnv.push_back("VELLOWAY_TIMING_LOG=" + files_.readTimes.string());
    if (!vellowayProcess_.Start(options_.vellowayProgram, {"--config", files_.settings.string()},
                                vellowayEnv, files_.vellowayOutput, error))
        return false;
    // Declared outside the lambdas so that the reason given by the search outlives the wait and
    // can be added to the error.
    std::string why;
    if (!WaitUntil(
            [&] {
                velloway_ = FindVelloway(desktop_, &why);
                return velloway_.has_value();
            },
            20s, {}, "Velloway's window to show", error)) {
        *error += " (" + why + ")";
        return false;
    }
    return WaitUntil(
        [&] {
            // Searched again on each try, so the part cut out of the capture follows a window that
            // has moved since. The last result stays in velloway_ for the later calls, which do
            // not search again.
            velloway_ = FindVelloway(desktop_, &why);
            return velloway_ && slots_.Shows(VellowayClient(CaptureScreen()), 0, kMonitoring);
        },
        30s, {}, "Velloway to find the game (state text \"Monitoring game...\")", error);
}

Bitmap PlaySession::CaptureScreen() {
    const platform::Size s = desktop_.PrimaryScreenSize();
    // The right and bottom edges belong to the area, hence the - 1: a width of 1920 runs from 0 to
    // 1919.
    return desktop_.CaptureScreen(Rect{0, 0, s.width - 1, s.height - 1});
}

Bitmap PlaySession::VellowayClient(const Bitmap& screen) const {
    return velloway_ ? ClientArea(screen, *velloway_) : Bitmap();
}

Rect PlaySession::TableRect() {
    const WindowId w = desktop_.FindTopLevel(kTableClass, "");
    Rect r;
    if (w == kNoWindow || !desktop_.WindowRect(w, &r))
        return Rect{};
    // WindowRect's right and bottom lie one past the last pixel; the result has them on it, as the
    // captures expect. Without a window the result is a default Rect.
    return Rect{r.left, r.top, r.right - 1, r.bottom - 1};
}

std::optional<Point> PlaySession::FindAutoPlayButton(const std::vector<int>& looks) {
    if (!velloway_)
        return std::nullopt;
    const Bitmap client = VellowayClient(CaptureScreen());
    // The search is limited to the button's own place, so a like picture elsewhere in the window
    // cannot match. A match gives the middle of that place, moved from client to screen
    // coordinates.
    const Bitmap area = client.Crop(kAutoPlayArea);
    for (const int id : looks) {
        if (FindExact(area, ui::ResourceBitmaps()(id)))
            return Point{velloway_->client.x + (kAutoPlayArea.left + kAutoPlayArea.right) / 2,
                         velloway_->client.y + (kAutoPlayArea.top + kAutoPlayArea.bottom) / 2};
    }
    return std::nullopt;
}

bool PlaySession::AutoPlayShowsStop() {
    const ui::ButtonBitmapSet& s = ui::kStopSet;
    // Any of the three looks counts. False means that no STOP look was found there.
    return FindAutoPlayButton({s.normal, s.lit, s.pressed}).has_value();
}

bool PlaySession::ClickAutoPlay(bool on, std::string* error) {
    const ui::ButtonBitmapSet& s = on ? ui::kAutoPlaySet : ui::kStopSet;
    const std::string from = on ? "AUTOPLAY" : "STOP";
    const std::string to = on ? "STOP" : "AUTOPLAY";
    // While Velloway plays, its own clicks take the pointer into the game and back; a click
    // of ours that they interrupt does not count as a click of the button, so it is tried
    // again, as a user would.
    constexpr int kAttempts = 5;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        // The pressed look is left out, so a click starts from a button that is up.
        const auto button = FindAutoPlayButton({s.normal, s.lit});
        if (!button) {
            *error = "the AutoPlay button reading " + from + " is not on the screen";
            return false;
        }
        MovePointer(*button);
        // Pressed only once the pointer has stayed on the button for a moment.
        const auto settled = [&] {
            // Five readings 30 ms apart: the pointer has to stay for about 150 ms. One reading
            // elsewhere ends the try, and WaitUntil starts another.
            for (int i = 0; i < 5; ++i) {
                if (desktop_.CursorPos() != *button)
                    return false;
                Sleep(30ms);
            }
            return true;
        };
        // A pointer that does not settle uses up one attempt; the next one finds the button and
        // moves there again.
        if (!WaitUntil(settled, 30s, {}, "the pointer to rest on the AutoPlay button", error))
            continue;
        PrimaryButton(true);
        Sleep(60ms);
        PrimaryButton(false);
        // The changed look decides, not the fact that the click was sent. `error` may still hold
        // text from an earlier attempt when this returns true, so callers go by the return value.
        if (WaitUntil([&] { return AutoPlayShowsStop() == on; }, 10s, {},
                      "the AutoPlay button to read " + to + " after the click", error))
            return true;
    }
    *error += " (" + std::to_string(kAttempts) + " clicks)";
    return false;
}

std::vector<std::string> PlaySession::LogLines() const {
    return ReadLogLines(files_.tableLog);
}

bool PlaySession::ProgramsRunning(std::string* error) {
    // A program that was not started does not count as ended: Start waits for the table's window
    // before Velloway exists.
    if (table_.Started() && !table_.Running()) {
        *error = "velloway-table ended (" + table_.Ending() + ")";
        return false;
    }
    if (vellowayProcess_.Started() && !vellowayProcess_.Running()) {
        *error = "velloway ended (" + vellowayProcess_.Ending() + ")";
        return false;
    }
    return true;
}

bool PlaySession::WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                            const std::function<void()>& watch, const std::string& what,
                            std::string* error) {
    // The steady clock keeps the limit right when the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (watch)
            watch();
        // Checked before the programs and the deadline, so a condition that has just come true
        // still counts, and even a limit of zero gives it one look. A program that ended is
        // reported as such and not as a timeout.
        if (done())
            return true;
        std::string ended;
        if (!ProgramsRunning(&ended)) {
            *error = ended + " while waiting for " + what;
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            *error =
                "gave up after " +
                std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count()) +
                " s waiting for " + what;
            return false;
        }
        Sleep(50ms);
    }
}

std::filesystem::path PlaySession::Screenshot(const std::string& name) {
    return Screenshot(CaptureScreen(), name);
}

std::filesystem::path PlaySession::Screenshot(const Bitmap& screen, const std::string& name) {
    const auto file = options_.outputFolder / (name + ".bmp");
    // An empty path tells the caller that the picture was not saved.
    return SaveBmp(screen, file) ? file : std::filesystem::path();
}

std::optional<Point> PlaySession::FreeSpot() {
    const platform::Size s = desktop_.PrimaryScreenSize();
    std::vector<Rect> covered;
    for (const WindowId w : desktop_.TopLevelWindows()) {
        Rect r;
        if (desktop_.IsVisible(w) && desktop_.WindowRect(w, &r))
            covered.push_back(r);
    }
    // From the top right, where neither window is placed, leaving a margin around windows.
    for (int32_t y = 40; y < s.height - 40; y += 20) {
        // Goes left in steps of 20 along a row, then down to the next. On a screen 1920 wide the
        // first point tried is (1880, 40), and the first free one is returned.
        for (int32_t x = s.width - 40; x >= 40; x -= 20) {
            // A window blocks a point only if it is near in both directions. One from x 100 to 300
            // blocks 70 up to 329 on the rows it reaches, its margin included.
            bool free = true;
            for (const Rect& r : covered)
                free = free && !(x >= r.left - 30 && x < r.right + 30 && y >= r.top - 30 &&
                                 y < r.bottom + 30);
            if (free)
                return Point{x, y};
        }
    }
    return std::nullopt;
}

void PlaySession::MovePointer(Point screen) {
    const platform::Size s = desktop_.PrimaryScreenSize();
    platform::MouseInput move;
    move.kind = platform::MouseInput::Kind::Move;
    // dx and dy carry a position here, scaled from pixels by the screen size, not a distance to
    // move.
    move.dx = platform::PixelToAbsolute(screen.x, s.width);
    move.dy = platform::PixelToAbsolute(screen.y, s.height);
    desktop_.SendMouse(move);
}

// The input has no position and acts where the pointer is, so MovePointer comes first. A press has
// to be followed by its release.
void PlaySession::PrimaryButton(bool down) {
    platform::MouseInput press;
    press.kind = down ? platform::MouseInput::Kind::LeftDown : platform::MouseInput::Kind::LeftUp;
    desktop_.SendMouse(press);
}

std::string PlaySession::Diagnostics() const {
    // Works from the files alone, so it can also be called after the programs have stopped.
    return "  velloway output (" + files_.vellowayOutput.string() + "):\n" +
           TailOf(files_.vellowayOutput, 15) + "  velloway-table output:\n" +
           TailOf(files_.tableOutput, 15) + "  the table's event log (" + files_.tableLog.string() +
           "), last lines:\n" + TailOf(files_.tableLog, 15);
}

}  // namespace vw::e2e
