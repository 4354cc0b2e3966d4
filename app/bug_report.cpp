#include "app/bug_report.h"

#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <system_error>

#include "image/dib_image.h"

namespace vw::app {
namespace {

std::tm LocalTime(int64_t calendarSeconds) {
    const std::time_t t = static_cast<std::time_t>(calendarSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

std::string FormatTime(int64_t calendarSeconds, const char* pattern) {
    const std::tm local = LocalTime(calendarSeconds);
    std::ostringstream text;
    text << std::put_time(&local, pattern);
    return text.str();
}

// The first name of the form base[-n].txt that does not exist yet.
std::optional<std::filesystem::path> FreeReportName(const std::filesystem::path& folder,
                                                    const std::string& base) {
    for (int n = 1; n <= 1000; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        std::error_code ec;
        const auto text = folder / (name + ".txt");
        const auto picture = folder / (name + ".bmp");
        if (!std::filesystem::exists(text, ec) && !std::filesystem::exists(picture, ec)) {
            return folder / name;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string FormatSettings(const settings::Settings& s) {
    std::ostringstream out;
    out << "PlaySpeed=" << s.PlaySpeed << '\n'
        << "AlwaysHint=" << s.AlwaysHint << '\n'
        << "MinimizeToTray=" << s.MinimizeToTray << '\n'
        << "AlwaysOnTop=" << s.AlwaysOnTop << '\n'
        << "AlwaysPlayAgain=" << s.AlwaysPlayAgain << '\n'
        << "PlayTime=" << s.PlayTime << '\n'
        << "PlaySoundOnStart2=" << s.PlaySoundOnStart2 << '\n'
        << "SoundFile=" << s.SoundFile << '\n'
        << "stockpilerank=" << s.stockpilerank << '\n'
        << "stockpile_mode=" << s.stockpile_mode << '\n'
        << "refillbucket=" << s.refillbucket << '\n'
        << "lowerstakes=" << s.lowerstakes << '\n'
        << "highestrank=" << s.highestrank << '\n'
        << "useall=" << s.useall << '\n'
        << "lines=" << s.lines << '\n'
        << "betper=" << s.betper << '\n';
    return out.str();
}

std::string ComposeBugReport(const BugReport& report, int64_t calendarSeconds,
                             const std::string& pictureName) {
    std::ostringstream out;
    out << "Velloway bug report\n"
        << "Program version: " << report.version << '\n'
        << "Written: " << FormatTime(calendarSeconds, "%Y-%m-%d %H:%M:%S") << '\n'
        << "Settings file: " << report.settingsFile.string() << "\n\n"
        << "Description:\n"
        << report.description;
    if (report.description.empty() || report.description.back() != '\n') {
        out << '\n';
    }
    out << "\nSettings:\n" << FormatSettings(report.settings) << "\nLast signatures:\n";
    if (report.signatures.empty()) {
        out << "(none)\n";
    }
    for (const auto& [what, signature] : report.signatures) {
        out << what << ": " << (signature.empty() ? "(none yet)" : signature) << '\n';
    }
    out << "\nWindow snapshot: ";
    if (pictureName.empty()) {
        out << "none taken\n";
    } else {
        out << pictureName << " (" << report.snapshot.Width() << " x " << report.snapshot.Height()
            << " pixels)\n";
    }
    return out.str();
}

std::optional<SavedBugReport> SaveBugReport(const BugReport& report,
                                            const std::filesystem::path& folder,
                                            int64_t calendarSeconds, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<SavedBugReport> {
        if (error != nullptr) {
            *error = why;
        }
        return std::nullopt;
    };

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return fail("The folder " + folder.string() + " could not be created: " + ec.message());
    }
    const auto base =
        FreeReportName(folder, "velloway-report-" + FormatTime(calendarSeconds, "%Y%m%d-%H%M%S"));
    if (!base) {
        return fail("There is no free file name for the report in " + folder.string());
    }

    SavedBugReport saved;
    saved.text = base->string() + ".txt";
    if (!report.snapshot.Empty()) {
        saved.picture = base->string() + ".bmp";
        DibImage image;
        if (!image.LoadFromBitmap(report.snapshot) || !image.SaveFile(saved.picture, kDibTypeBmp)) {
            std::filesystem::remove(saved.picture, ec);
            return fail("The picture " + saved.picture.string() + " could not be written.");
        }
    }

    const std::string text =
        ComposeBugReport(report, calendarSeconds,
                         saved.picture.empty() ? std::string() : saved.picture.filename().string());
    std::ofstream file(saved.text, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    if (!file) {
        std::filesystem::remove(saved.text, ec);
        if (!saved.picture.empty()) {
            std::filesystem::remove(saved.picture, ec);
        }
        return fail("The report " + saved.text.string() + " could not be written.");
    }
    return saved;
}

}  // namespace vw::app
