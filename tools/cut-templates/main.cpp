// velloway-cut-templates OUTDIR: recuts every game template from the practice table's
// renderer into OUTDIR/<id>.bmp (resources/bitmaps/ to refresh the checked-in set).
#include <cstdio>
#include <string>
#include <vector>

#include "tools/common/command_line.h"
#include "tools/cut-templates/cut_templates.h"

namespace {

constexpr const char* kUsage =
    "usage: velloway-cut-templates OUTDIR\n"
    "  recuts every game template from the practice table's rendering into OUTDIR/<id>.bmp\n"
    "  (OUTDIR is created when missing; only regular files are written)\n";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Has to run before the count test: a single --help also makes one argument and would
    // otherwise be taken for the output folder.
    if (const auto status = vw::tools::AnswerOptions(args, "velloway-cut-templates", kUsage))
        return *status;
    if (args.size() != 1) {
        std::fputs(kUsage, stderr);
        return vw::tools::kBadCommandLine;
    }
    std::string error;
    const int written = vw::tools::CutAllTemplates(argv[1], &error);
    // The message decides, not the count: a failure on the third template returns 2 with the text
    // set, while a full run leaves the text empty. Status 1 keeps such a failure apart from a bad
    // command line, which gives 2.
    if (!error.empty()) {
        std::fprintf(stderr, "velloway-cut-templates: %s\n", error.c_str());
        return 1;
    }
    std::printf("%d templates written to %s\n", written, argv[1]);
    return 0;
}
