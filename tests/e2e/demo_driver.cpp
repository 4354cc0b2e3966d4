// velloway-demo-driver: the demo of scripts/demo. Starts the practice table and velloway on
// the X display, switches auto-play on by clicking the AutoPlay button through XTest, prints
// each hand as the table's event log tells it, switches auto-play off again after the asked
// number of hands, and prints Velloway's counters as its window shows them and the checks of
// the play. Screenshots, both programs' output and the event log go into the output folder.
//
//   velloway-demo-driver --velloway FILE --table FILE --out FOLDER [--hands N] [--seed N]
//                        [--speed 1-10] [--bet 1-11]
//
// Exit status 0 when the demo ran and every check passed, 1 otherwise, 2 for a bad command line.
#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/x11/x11_desktop.h"
#include "table/event_log_reader.h"
#include "tests/e2e/play_record.h"
#include "tests/e2e/play_session.h"

namespace vw::e2e {

using table::EventName;
using table::NumberField;
using table::TextField;

namespace {

using namespace std::chrono_literals;

struct DemoArgs {
    SessionOptions session;
    int32_t hands = 20;
};

const char* kUsage =
    "usage: velloway-demo-driver --velloway FILE --table FILE --out FOLDER [--hands N] "
    "[--seed N] [--speed 1-10] [--bet 1-11]\n";

// Accepts a decimal number only when the whole text is used up: "12x" leaves end at the x and
// fails. Empty text needs its own test, because end then also points at the terminating zero. A
// number too big for strtoll is clamped to the largest value, which the callers' upper limits
// refuse. On failure *out keeps its old value.
bool ParseNumber(const std::string& text, int64_t low, int64_t high, int64_t* out) {
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < low || v > high)
        return false;
    *out = v;
    return true;
}

// Options come in pairs of name and value, and a repeated option overrides the earlier one.
bool ParseArgs(const std::vector<std::string>& args, DemoArgs* out, std::string* error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) {
            *error = "'" + a + "' needs a value";
            return false;
        }
        const std::string& v = args[++i];
        int64_t n = 0;
        if (a == "--velloway") {
            out->session.vellowayProgram = v;
        } else if (a == "--table") {
            out->session.tableProgram = v;
        } else if (a == "--out") {
            // From here on the range check is part of the condition, so a known option with a bad
            // value, such as "--speed 11", falls through to the same error as an unknown option.
            // The limits also make the narrowing casts lossless.
            out->session.outputFolder = v;
        } else if (a == "--hands" && ParseNumber(v, 1, 100000, &n)) {
            out->hands = static_cast<int32_t>(n);
        } else if (a == "--seed" && ParseNumber(v, 0, 4294967295LL, &n)) {
            out->session.seed = static_cast<uint32_t>(n);
        } else if (a == "--speed" && ParseNumber(v, 1, 10, &n)) {
            out->session.playSpeed = static_cast<int32_t>(n);
        } else if (a == "--bet" && ParseNumber(v, 1, 11, &n)) {
            out->session.betper = static_cast<int32_t>(n);
        } else {
            *error = "bad option or value: " + a + " " + v;
            return false;
        }
    }
    if (out->session.vellowayProgram.empty() || out->session.tableProgram.empty() ||
        out->session.outputFolder.empty()) {
        *error = "--velloway, --table and --out are needed";
        return false;
    }
    return true;
}

// Prints the news of the event log since the last call: each finished hand, special screens,
// bonus picks, refills and bet changes.
class LogPrinter {
  public:
    explicit LogPrinter(int32_t targetBet) : targetBet_(targetBet) {}

    // Expects the whole log at every call, with new lines only at the end. next_ remembers how far
    // printing has come: after a call with 12 lines, a call with 15 handles indexes 12 to 14.
    void PrintNew(const std::vector<std::string>& lines) {
        for (; next_ < lines.size(); ++next_) {
            const std::string& line = lines[next_];
            const std::string name = EventName(line);
            if (name == "payout") {
                // The play is worked out again from the log up to and including this payout. The
                // last hand is then the one just paid, even when the full log already holds the
                // next deal.
                const std::vector<std::string> upTo(lines.begin(), lines.begin() + next_ + 1);
                const PlayRecord play = ReadPlay(upTo, targetBet_);
                if (!play.hands.empty())
                    Say(HandLine(play.hands.back()) + "   coins " +
                        std::to_string(NumberField(line, "coins").value_or(0)));
            } else if (name == "screen") {
                const int64_t to = NumberField(line, "to").value_or(0);
                // Changes to screen 7 are left out of the output.
                if (to != 7)
                    Say("  screen " + std::to_string(to) + ": " + ScreenWords(to));
            } else if (name == "pick") {
                Say("  bonus pick: +" + std::to_string(NumberField(line, "prize").value_or(0)));
            } else if (name == "refill") {
                Say("  refill (" + TextField(line, "source").value_or("?") + "): +" +
                    std::to_string(NumberField(line, "amount").value_or(0)));
            } else if (name == "bet") {
                Say("  bet " + std::to_string(NumberField(line, "from").value_or(0)) + " -> " +
                    std::to_string(NumberField(line, "to").value_or(0)));
            } else if (name == "miss") {
                Say("  a click hit nothing: " + line);
            }
        }
    }

  private:
    static std::string ScreenWords(int64_t screen) {
        switch (screen) {
            case 2:
                return "pick bonus";
            case 3:
                return "out of coins";
            case 4:
                return "four-way choice bonus";
            case 5:
                return "spot pick bonus";
            case 6:
                return "wide spot pick bonus";
            case 8:
                return "session over, play again?";
            case 9:
                return "pop-up";
            case 10:
                return "rank up";
            default:
                return "screen";
        }
    }
    // std::endl flushes, so each hand appears while the play is still going on, even through a
    // pipe.
    static void Say(const std::string& text) { std::cout << text << std::endl; }

    int32_t targetBet_;
    size_t next_ = 0;
};

// Plays the demo from start to verdict and returns the exit status. Each step needs the one before
// it: the programs must be up before the button can be clicked, and the counters are read while
// the window is still there.
int RunDemo(const DemoArgs& args) {
    std::string error;
    auto desktop = platform::x11::X11Desktop::Open("", &error);
    if (!desktop) {
        std::cerr << "velloway-demo-driver: " << error << '\n';
        return 1;
    }
    PlaySession session(*desktop, args.session);
    const int32_t targetBet = BetOfSetting(args.session.betper);
    // Returns 1 so that a failing step can leave with a single return statement. Diagnostics and
    // the screenshot are taken before that return, while the session still exists.
    const auto fail = [&](const std::string& what) {
        std::cerr << "velloway-demo-driver: " << what << '\n' << session.Diagnostics();
        session.Screenshot("failure");
        return 1;
    };

    std::cout << "== starting the practice table (seed " << args.session.seed
              << ") and Velloway (speed " << args.session.playSpeed << ", bet " << targetBet << ")"
              << std::endl;
    if (!session.Start(&error))
        return fail(error);
    session.Screenshot("1-velloway-found-the-game");
    std::cout << "== Velloway found the game; clicking its AutoPlay button" << std::endl;
    if (!session.ClickAutoPlay(true, &error))
        return fail(error);
    session.Screenshot("2-autoplay-on");

    LogPrinter printer(targetBet);
    int32_t nextShot = 10;
    // The limit grows with the hands and the speed setting: 20 hands at speed 1 get 30 + 10 * 20 *
    // 1 = 230 seconds, at speed 10 they get 2030.
    const auto limit = std::chrono::seconds(30 + 10 * args.hands * args.session.playSpeed);
    // The condition also does the reporting: each time it is evaluated it reads the log again,
    // prints what is new and takes a screenshot when one is due.
    const bool played = session.WaitUntil(
        [&] {
            const std::vector<std::string> lines = session.LogLines();
            printer.PrintNew(lines);
            const int32_t draws = ReadPlay(lines, targetBet).draws;
            // Comparing with >= catches a count that jumps past the mark between two looks, say
            // from 9 to 11. The second test leaves out a mark equal to the asked number, so 20
            // hands give one shot, at 10.
            if (draws >= nextShot && draws < args.hands) {
                session.Screenshot("3-after-" + std::to_string(nextShot) + "-hands");
                nextShot += 10;
            }
            return draws >= args.hands;
        },
        limit, {}, std::to_string(args.hands) + " hands", &error);
    if (!played)
        return fail(error);

    std::cout << "== " << args.hands << " hands played; clicking the AutoPlay button (STOP)"
              << std::endl;
    if (!session.ClickAutoPlay(false, &error))
        return fail(error);
    std::this_thread::sleep_for(1500ms);  // Velloway counts the last game end meanwhile
    // Prints what was logged after the last look of the wait above.
    printer.PrintNew(session.LogLines());
    // One capture serves both the saved picture and the counters read below, so the printed
    // numbers belong to that screenshot.
    const Bitmap screen = session.CaptureScreen();
    session.Screenshot(screen, "4-stopped");
    const Bitmap client = session.VellowayClient(screen);
    auto& slots = session.Slots();
    // Each read is limited to the characters its counter may hold; Coins also allows a minus sign,
    // so a loss can be read. A counter that cannot be read is printed as a question mark and does
    // not fail the demo.
    std::cout << "== Velloway's counters: "
              << slots.Read(client, 2, "Spins: ", "0123456789").value_or("Spins: ?") << "   "
              << slots.Read(client, 3, "Wins: ", "0123456789").value_or("Wins: ?") << "   "
              << slots.Read(client, 4, "Coins: ", "-0123456789").value_or("Coins: ?") << std::endl;

    // The log is read anew, so the checks cover everything up to the stop and not just what the
    // wait saw.
    const PlayRecord play = ReadPlay(session.LogLines(), targetBet);
    std::cout << "== the table: " << PlaySummaryText(play) << std::endl;
    // A missing or empty file leaves the list empty, and the timing line is then left out.
    std::ifstream times(session.Files().readTimes);
    std::vector<double> ms;
    for (double v; times >> v;)
        ms.push_back(v);
    if (!ms.empty()) {
        std::sort(ms.begin(), ms.end());
        // With an even count this takes the upper of the two middle values: of 4 sorted readings,
        // the one at index 2.
        std::cout << "== reading the hand screen took " << ms[ms.size() / 2] << " ms (median of "
                  << ms.size() << ")" << std::endl;
    }
    session.Stop();
    // Only the failures found in the table's log decide the exit status here; the counters and
    // timing above are for information.
    if (!play.failures.empty()) {
        std::cout << "== checks FAILED:" << std::endl;
        for (const std::string& f : play.failures)
            std::cout << "  " << f << std::endl;
        return 1;
    }
    std::cout << "== checks passed: every hold was the strategy's, every deal at bet " << targetBet
              << " (or as the table allowed), no click missed" << std::endl;
    return 0;
}

}  // namespace
}  // namespace vw::e2e

int main(int argc, char** argv) {
    vw::e2e::DemoArgs args;
    std::string error;
    // The command line is checked before wxWidgets starts, so a bad one gives status 2 even
    // without a display.
    if (!vw::e2e::ParseArgs(std::vector<std::string>(argv + 1, argv + argc), &args, &error)) {
        std::fprintf(stderr, "velloway-demo-driver: %s\n%s", error.c_str(), vw::e2e::kUsage);
        return 2;
    }
    // wxWidgets is told of one argument, the program name, so it does not try to interpret the
    // demo's own options.
    int wxArgc = 1;
    // The application object must be set before wxEntryStart, which otherwise creates one itself.
    // wxWidgets owns it from here and deletes it during cleanup.
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(wxArgc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "velloway-demo-driver: wxWidgets could not start (no X display?)\n");
        return 1;
    }
    // The session and the desktop are local to RunDemo, so they are destroyed before wxWidgets is
    // shut down below.
    const int status = vw::e2e::RunDemo(args);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return status;
}
