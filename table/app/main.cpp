// velloway-table [--seed N] [--zoom PERCENT] [--noise N] [--log FILE] [--style NAME]
// [--deck NAME|FILE] [--font FILE]: the practice table in a window, for the end-to-end test
// and the demo. The event log goes to FILE.
//
// The command line (the look's artwork included) and the log file are dealt with before the
// toolkit starts, so --help, a bad option, an unusable deck or font and an unusable log file
// are answered without a display.
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/version.h"
#include "platform/output_file.h"
#include "table/practice_table.h"
#include "table_args.h"
#include "table_window.h"

namespace vw::table {

class TableApp : public wxApp {
  public:
    TableApp(const TableArgs& args, std::unique_ptr<platform::OutputFile> log)
        : args_(args), log_(std::move(log)) {}

    bool OnInit() override {
        SetAppName("velloway-table");
        SetClassName("Velloway-table");
        TableOptions options;
        options.seed = args_.seed;
        options.style = args_.style;
        options.hover = args_.hover;
        options.dealMs = args_.dealMs;
        PageOptions page;
        page.zoomPercent = args_.zoomPercent;
        page.noise = args_.noise;
        page.noiseSeed = args_.seed;
        table_ =
            std::make_unique<PracticeTable>(options, page, log_->IsOpen() ? log_.get() : nullptr);
        (new TableWindow(*table_))->Show();
        return true;
    }

  private:
    TableArgs args_;
    std::unique_ptr<platform::OutputFile> log_;
    std::unique_ptr<PracticeTable> table_;
};

}  // namespace vw::table

int main(int argc, char** argv) {
    vw::table::TableArgs args;
    std::string error;
    if (!vw::table::ParseTableArgs({argv + 1, argv + argc}, &args, &error)) {
        std::fprintf(stderr, "velloway-table: %s\n%s", error.c_str(),
                     vw::table::TableUsage().c_str());
        return 2;
    }
    if (args.help) {
        std::fputs(vw::table::TableUsage().c_str(), stdout);
        return 0;
    }
    if (args.version) {
        std::printf("velloway-table %s\n", vw::kVersion);
        return 0;
    }
    auto log = std::make_unique<vw::platform::OutputFile>();
    if (!args.logPath.empty() && !log->Open(args.logPath, &error)) {
        std::fprintf(stderr, "velloway-table: cannot write %s: %s\n", args.logPath.c_str(),
                     error.c_str());
        return 1;
    }
    // wxEntry runs the application object set here instead of making one of its own, and
    // deletes it at the end.
    wxApp::SetInstance(new vw::table::TableApp(args, std::move(log)));
    return wxEntry(argc, argv);
}
