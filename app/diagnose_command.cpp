#include "app/diagnose_command.h"

#include <ostream>
#include <string>

#include "calibration/origin_finder.h"
#include "desktop/program_templates.h"
#include "platform/session.h"

namespace vw::app {

desktop::Diagnosis DiagnoseDesktop(platform::Desktop& desktop, platform::Clock& clock,
                                   const std::filesystem::path& templateFolder,
                                   const std::vector<WindowId>& ownWindows) {
    desktop::ProgramTemplateSource templates(templateFolder);
    desktop::DiagnosisOptions options;
    if (!ownWindows.empty()) {
        options.ownWindow = ownWindows.front();
        options.otherOwnWindows.assign(ownWindows.begin() + 1, ownWindows.end());
    }
    options.templateSet = desktop::DescribeTemplateSet(templateFolder);
    options.session = platform::ReadSessionFacts();
    options.showsGameArea = [](const Bitmap& window) {
        std::string unused;
        return calibration::FindGameCorner(window, Point{0, 0}, &unused).has_value();
    };
    return desktop::Diagnose(desktop, clock, templates, options);
}

int RunDiagnoseCommand(platform::Desktop& desktop, platform::Clock& clock,
                       const std::filesystem::path& templateFolder, std::ostream& out) {
    const desktop::Diagnosis d = DiagnoseDesktop(desktop, clock, templateFolder);
    out << desktop::DiagnosisText(d);
    return desktop::GameUsable(d) ? 0 : 1;
}

}  // namespace vw::app
