// velloway-cut-templates OUTDIR: recuts every game template from the practice table's
// renderer into OUTDIR/<id>.bmp (resources/bitmaps/ to refresh the checked-in set).
#include <cstdio>
#include <string>

#include "tools/cut-templates/cut_templates.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    std::string error;
    const int written = vw::tools::CutAllTemplates(argv[1], &error);
    if (!error.empty()) {
        std::fprintf(stderr, "velloway-cut-templates: %s\n", error.c_str());
        return 1;
    }
    std::printf("%d templates written to %s\n", written, argv[1]);
    return 0;
}
