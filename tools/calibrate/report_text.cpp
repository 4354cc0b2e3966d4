/*
 * Flattens a calibration report into text lines, section by section in a fixed order. The checks
 * are walked once, both to list them and to count the failures, so the closing summary also covers
 * passed checks that the listing left out.
 */
#include "report_text.h"

namespace vw::calibrate {

std::vector<std::string> ReportLines(const calibration::CalibrationReport& report,
                                     bool everyCheck) {
    std::vector<std::string> lines;
    for (const std::string& p : report.problems)
        lines.push_back("problem: " + p);
    for (const std::string& m : report.missing)
        lines.push_back("missing: " + m);
    for (const std::string& n : report.notes)
        lines.push_back("note: " + n);
    size_t failed = 0;
    for (const calibration::ElementCheck& c : report.checks) {
        if (!c.passed)
            ++failed;
        if (!everyCheck && c.passed)
            continue;
        // Both prefixes are six characters wide, which keeps the shot names aligned.
        std::string line = std::string(c.passed ? "ok    " : "FAIL  ") + c.shot + "  " + c.element +
                           "  score " + std::to_string(c.score) + " limit " +
                           std::to_string(c.limit) + " margin " + std::to_string(c.margin);
        if (!c.detail.empty())
            line += "  (" + c.detail + ")";
        lines.push_back(line);
    }
    // 40 checks with 2 failures, no problem and 1 missing end as "40 element(s) checked, 2 failed,
    // 0 problem(s), 1 missing"; notes are not counted.
    lines.push_back(std::to_string(report.checks.size()) + " element(s) checked, " +
                    std::to_string(failed) + " failed, " + std::to_string(report.problems.size()) +
                    " problem(s), " + std::to_string(report.missing.size()) + " missing");
    return lines;
}

}  // namespace vw::calibrate
