// velloway-calibrate: teaches Velloway a game's artwork from labelled screenshots.
//
//   velloway-calibrate [--out FOLDER] [--look NAME] [--check] [--verbose] LABELS_FILE
//   velloway-calibrate --restore [--out FOLDER]
//
// The labels file names the shots (in its own folder), what each shows and where the game is
// marked once (calibration/labels_file.h). The set is cut, learnt and checked by reading every
// shot with it; only a set that passes is written, whole, to FOLDER (the program's user
// template folder by default), and the set it replaces is kept as FOLDER.previous.
// SOURCE_DATE_EPOCH, when set, is the date recorded in the manifest, so that the same shots
// give byte-identical sets.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/program_paths.h"
#include "calibrate_args.h"
#include "calibration/calibrator.h"
#include "calibration/labels_file.h"
#include "calibration/set_writer.h"
#include "calibration/shot_scale.h"
#include "report_text.h"
#include "tools/common/command_line.h"

namespace {

using namespace vw;

constexpr int kWritten = 0;
constexpr int kFailedChecks = 1;
constexpr int kBadInput = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "velloway-calibrate: %s\n", message.c_str());
    return kBadInput;
}

// Now, or SOURCE_DATE_EPOCH when it holds a number of seconds, as "YYYY-MM-DDTHH:MM:SSZ".
std::string DateText() {
    std::time_t t = std::time(nullptr);
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char* end = nullptr;
        const long long v = std::strtoll(epoch, &end, 10);
        if (end != epoch && *end == '\0' && v >= 0)
            t = static_cast<std::time_t>(v);
    }
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

int Restore(const std::filesystem::path& out) {
    std::string error;
    if (!calibration::RestorePreviousSet(out, &error))
        return Fail("cannot restore the previous set in " + out.string() + ": " + error);
    std::printf("restored the previous set in %s\n", out.string().c_str());
    return kWritten;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<calibrate::CalibrateArgs> parsed =
        calibrate::ParseCalibrateArgs(args, &error);
    if (!parsed) {
        if (error.empty()) {
            std::fputs(calibrate::kUsage, stdout);
            return 0;
        }
        std::fprintf(stderr, "velloway-calibrate: %s\n%s", error.c_str(), calibrate::kUsage);
        return kBadInput;
    }
    if (parsed->version) {
        std::fputs(tools::VersionLine("velloway-calibrate").c_str(), stdout);
        return 0;
    }
    const std::filesystem::path out = parsed->out.empty() ? app::UserTemplateFolder() : parsed->out;
    if (parsed->restore)
        return Restore(out);

    std::optional<calibration::Labels> labels = calibration::ReadLabelsFile(parsed->labels, &error);
    if (!labels)
        return Fail(parsed->labels.string() + ": " + error);
    if (!labels->mark)
        return Fail(parsed->labels.string() +
                    ": no mark line: mark the game area's top-left corner in one shot");
    std::optional<std::vector<calibration::Shot>> shots =
        calibration::LoadShots(parsed->labels.parent_path(), *labels, &error);
    if (!shots)
        return Fail(error);
    // Shots of a scaled display are read in game pixels, as the screen reader reads.
    calibration::OriginMark mark = *labels->mark;
    calibration::ShotsToGamePixels(labels->scale, &*shots, &mark);

    calibration::CalibrationResult result =
        calibration::Calibrate(*shots, mark, DateText(), labels->scale);
    result.set.manifest.look = parsed->look;
    for (const std::string& line : calibrate::ReportLines(result.report, parsed->verbose))
        std::printf("%s\n", line.c_str());
    if (!result.report.Ok()) {
        std::printf("the set failed its checks; nothing was written\n");
        return kFailedChecks;
    }
    if (parsed->check)
        return kWritten;
    if (!calibration::WriteSet(out, result.set, &error))
        return Fail("cannot write the set to " + out.string() + ": " + error);
    std::printf("wrote %zu templates and %s to %s\n", result.set.templates.size(),
                result.set.learnt ? "the learnt glyphs" : "the glyph table and the field colours",
                out.string().c_str());
    return kWritten;
}
