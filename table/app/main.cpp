// velloway-table [--seed N] [--zoom PERCENT] [--noise N] [--log FILE]: the practice table
// in a window, for the end-to-end test and the demo. The event log goes to FILE.
#include <wx/app.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "table/practice_table.h"
#include "table_args.h"
#include "table_window.h"

namespace vw::table {

class TableApp : public wxApp {
  public:
    bool OnInit() override {
        SetAppName("velloway-table");
        SetClassName("Velloway-table");
        std::vector<std::string> args;
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i].ToStdString());
        TableArgs parsed;
        std::string error;
        if (!ParseTableArgs(args, &parsed, &error)) {
            std::fprintf(stderr,
                         "velloway-table: %s\nusage: velloway-table [--seed N] [--zoom PERCENT] "
                         "[--noise 0-5] [--log FILE]\n",
                         error.c_str());
            return false;
        }
        if (!parsed.logPath.empty()) {
            log_.open(parsed.logPath, std::ios::out | std::ios::trunc);
            if (!log_) {
                std::fprintf(stderr, "velloway-table: cannot write %s\n", parsed.logPath.c_str());
                return false;
            }
        }
        TableOptions options;
        options.seed = parsed.seed;
        PageOptions page;
        page.zoomPercent = parsed.zoomPercent;
        page.noise = parsed.noise;
        page.noiseSeed = parsed.seed;
        table_ = std::make_unique<PracticeTable>(options, page, log_.is_open() ? &log_ : nullptr);
        (new TableWindow(*table_))->Show();
        return true;
    }

  private:
    std::ofstream log_;
    std::unique_ptr<PracticeTable> table_;
};

}  // namespace vw::table

wxIMPLEMENT_APP(vw::table::TableApp);
