/*
 * Puts a calibration outcome into words for the summary. The verdict's count and the list of
 * findings both come from AllProblems, so the number announced matches the lines listed under
 * "Problems:".
 */
#include "app/calibration/outcome_text.h"

#include <vector>

namespace vw::app {
namespace {

// An empty list adds nothing, not even its heading. The blank line goes before a section and only
// when text is already there, so the result never starts with one.
void Section(std::string& text, const std::string& heading, const std::vector<std::string>& lines) {
    if (lines.empty())
        return;
    if (!text.empty())
        text += "\n";
    text += heading + "\n";
    for (const std::string& line : lines)
        text += "  - " + line + "\n";
}

// Works on a copy, with the outcome's own problems ahead of those in the report.
std::vector<std::string> AllProblems(const CalibrationOutcome& outcome) {
    std::vector<std::string> problems = outcome.problems;
    problems.insert(problems.end(), outcome.result.report.problems.begin(),
                    outcome.result.report.problems.end());
    return problems;
}

}  // namespace

std::string OutcomeVerdict(const CalibrationOutcome& outcome) {
    if (outcome.CanSave()) {
        return "The new templates read every shot as you confirmed it. Save them to use them.";
    }
    const size_t n = AllProblems(outcome).size();
    return "The new templates did not pass their checks (" + std::to_string(n) +
           (n == 1 ? " problem" : " problems") +
           "), so they cannot be saved. Go back, correct or capture again what is named below.";
}

std::string OutcomeFindings(const CalibrationOutcome& outcome) {
    std::string text;
    Section(text, "Problems:", AllProblems(outcome));
    Section(text, "Skipped, no shot:", outcome.skipped);
    Section(text, "Missing:", outcome.result.report.missing);
    Section(text, "Notes:", outcome.result.report.notes);
    return text;
}

std::string CheckResult(const calibration::ElementCheck& check) {
    if (!check.passed)
        return "FAILED";
    // A check can pass with a margin of 0, with nothing to spare; that is shown as "passed
    // (just)".
    return check.margin > 0 ? "passed" : "passed (just)";
}

}  // namespace vw::app
