// velloway-table on Windows [--seed N] [--zoom PERCENT] [--noise N] [--log FILE]: the practice
// table in a Win32 window painted by GDI, the game the Windows programs are tested against.
// The options and the event log are those of the X11 program; this build draws the classic
// look only, so --style, --deck and --font name no artwork it can draw.
//
// The command line and the log file are dealt with before the window is made, so --help, a
// bad option and an unusable log file are answered on the console with no window.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/version.h"
#include "platform/output_file.h"
#include "platform/win32/wide_text.h"
#include "table/app/table_args.h"
#include "table/practice_table.h"
#include "table/win32/table_window.h"

int wmain(int argc, wchar_t** argv) {
    using namespace vw::table;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i)
        words.push_back(vw::platform::win32::Utf8FromWide(argv[i]));
    TableArgs args;
    std::string error;
    if (!ParseTableArgs(words, &args, &error)) {
        std::fprintf(stderr, "velloway-table: %s\n%s", error.c_str(), TableUsage().c_str());
        return 2;
    }
    if (args.help) {
        std::fputs(TableUsage().c_str(), stdout);
        return 0;
    }
    if (args.version) {
        std::printf("velloway-table %s\n", vw::kVersion);
        return 0;
    }
    auto log = std::make_unique<vw::platform::OutputFile>();
    const std::u8string logPath(args.logPath.begin(), args.logPath.end());
    if (!args.logPath.empty() && !log->Open(std::filesystem::path(logPath), &error)) {
        std::fprintf(stderr, "velloway-table: cannot write %s: %s\n", args.logPath.c_str(),
                     error.c_str());
        return 1;
    }

    // One window pixel a screen pixel, so the page is never enlarged by the system on a
    // scaled display and every offset in it is the X11 window's.
    SetProcessDPIAware();
    TableOptions options;
    options.seed = args.seed;
    options.style = args.style;
    options.hover = args.hover;
    options.dealMs = args.dealMs;
    PageOptions page;
    page.zoomPercent = args.zoomPercent;
    page.noise = args.noise;
    page.noiseSeed = args.seed;
    PracticeTable table(options, page, log->IsOpen() ? log.get() : nullptr);
    win32::TableWindow window(table);
    if (!window.Create(&error)) {
        std::fprintf(stderr, "velloway-table: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    const int status = window.Run();
    if (log->IsOpen() && !log->Close(&error)) {
        std::fprintf(stderr, "velloway-table: writing %s failed: %s\n", args.logPath.c_str(),
                     error.c_str());
        return 1;
    }
    return status;
}
