/*
 * Turns a BugReport into text and stores it, with the snapshot if there is one, as files private
 * to the user. SaveBugReport drives the work: it prepares the folder, picks a base name free for
 * both files, writes the picture, and last writes the text that names it. The files and the folder
 * are made with POSIX calls so that they have their narrow rights from the moment they exist. A
 * failure at any of these steps ends the save with a sentence for the user.
 */
#include "app/bug_report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <string_view>
#include <system_error>

#include "image/bmp_writer.h"

namespace vw::app {
namespace {

// Takes the number instead of reading errno, so it can also word a code the caller chose, such as
// ENOTDIR.
std::string ErrnoText(int err) {
    return std::generic_category().message(err);
}

// Makes the folder (and its parents) and keeps it to its owner: a missing folder is created
// with mode 0700, an existing one of ours with wider rights is narrowed to them. Empty, or why
// not.
std::string MakePrivateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // Only the last folder is made private; its parents get the default rights. A bare relative
    // name has no parent path, and then there is nothing to create first.
    if (folder.has_parent_path())
        std::filesystem::create_directories(folder.parent_path(), ec);
    if (ec)
        return ec.message();
    // Passing the mode to mkdir leaves no moment with wider rights. EEXIST is let through because
    // the checks below decide whether the existing name will do.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return ErrnoText(errno);
    // One stat answers whether the name is a folder, whose it is and how wide its rights are. With
    // mode 0755, 0755 & 077 is 055, so it is narrowed to 0755 & 0700 = 0700. Owner bits are kept
    // but not added: 0550 becomes 0500.
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return ErrnoText(errno);
    if (!S_ISDIR(st.st_mode))
        return ErrnoText(ENOTDIR);
    // A folder of someone else's is theirs to protect; the files in it are private anyway.
    if (st.st_uid == ::geteuid() && (st.st_mode & 077) != 0 &&
        ::chmod(folder.c_str(), st.st_mode & 0700) != 0)
        return ErrnoText(errno);
    return "";
}

// Writes bytes to a new file only its owner may read (mode 0600); an existing name is never
// reused or followed. False, with the file removed again, when any step fails.
bool WritePrivateFile(const std::filesystem::path& path, std::string_view bytes) {
    // O_EXCL joins the test for an existing name and the creation into one step, so a file that
    // appears after FreeReportName has looked makes this fail instead of being overwritten. The
    // umask can take bits from 0600 but not add any.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = true;
    while (ok && !bytes.empty()) {
        // write may accept fewer bytes than offered, so the written part is dropped and the rest
        // tried again: of 10000 bytes with 4096 written, 5904 remain. An interrupted call (EINTR)
        // matches neither branch and is repeated unchanged.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno != EINTR)
            ok = false;
        else if (n > 0)
            bytes.remove_prefix(static_cast<size_t>(n));
    }
    // close stands first so that it runs even after a failed write, and its own error counts too,
    // since some file systems report a write failure only then. The unlink can only hit a file
    // made here: a failed open has already returned.
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        ::unlink(path.c_str());
    return ok;
}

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
    // The first try is the bare base, then "-2", "-3" and so on up to "-1000".
    for (int n = 1; n <= 1000; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        std::error_code ec;
        const auto text = folder / (name + ".txt");
        const auto picture = folder / (name + ".bmp");
        // Both names must be free, so that text and picture can share one base. A failed lookup
        // also counts as free; the exclusive create in WritePrivateFile then decides.
        if (!std::filesystem::exists(text, ec) && !std::filesystem::exists(picture, ec)) {
            return folder / name;
        }
    }
    return std::nullopt;
}

}  // namespace

// The fields are listed by hand, so a new setting shows up in reports only once it has a line
// here.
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
        << "betper=" << s.betper << '\n'
        << "paytable=" << s.paytable << '\n'
        << "strategy=" << s.strategy << '\n';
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
    // Ends the description with exactly one added newline if it lacks one, so the next heading
    // starts on its own line.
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
        // The name comes from the caller but the size from the report, so a name should be passed
        // only together with a snapshot.
        out << pictureName << " (" << report.snapshot.Width() << " x " << report.snapshot.Height()
            << " pixels)\n";
    }
    out << "\nDiagnosis:\n" << (report.diagnosis.empty() ? "(none taken)\n" : report.diagnosis);
    // The placeholder brings its own newline; only a real diagnosis may need one.
    if (!report.diagnosis.empty() && report.diagnosis.back() != '\n') {
        out << '\n';
    }
    return out.str();
}

std::optional<SavedBugReport> SaveBugReport(const BugReport& report,
                                            const std::filesystem::path& folder,
                                            int64_t calendarSeconds, std::string* error) {
    // Lets each failure be a single return statement. The caller may pass a null `error` when it
    // does not want the reason.
    auto fail = [&](const std::string& why) -> std::optional<SavedBugReport> {
        if (error != nullptr) {
            *error = why;
        }
        return std::nullopt;
    };

    // The picture shows whatever was on the screen there, so the reports are the user's alone.
    if (const std::string why = MakePrivateFolder(folder); !why.empty()) {
        return fail("The folder " + folder.string() + " could not be created: " + why);
    }
    // The same time value goes into the file name and the "Written" line, so the two agree. A
    // second report within the same second gets "-2".
    const auto base =
        FreeReportName(folder, "velloway-report-" + FormatTime(calendarSeconds, "%Y%m%d-%H%M%S"));
    if (!base) {
        return fail("There is no free file name for the report in " + folder.string());
    }

    SavedBugReport saved;
    saved.text = base->string() + ".txt";
    // The picture goes first, so the text is written only once the file it names exists. An empty
    // result from WriteBmp counts as a failure, and WritePrivateFile removes its own partial file,
    // so nothing is left to clean up here.
    if (!report.snapshot.Empty()) {
        saved.picture = base->string() + ".bmp";
        const std::string bmp = image::WriteBmp(report.snapshot);
        if (bmp.empty() || !WritePrivateFile(saved.picture, bmp)) {
            return fail("The picture " + saved.picture.string() + " could not be written.");
        }
    }

    // Only the file name is put in the text, not the folder, so the reference still holds when
    // both files are moved or sent together.
    const std::string text =
        ComposeBugReport(report, calendarSeconds,
                         saved.picture.empty() ? std::string() : saved.picture.filename().string());
    if (!WritePrivateFile(saved.text, text)) {
        if (!saved.picture.empty()) {
            ::unlink(saved.picture.c_str());
        }
        return fail("The report " + saved.text.string() + " could not be written.");
    }
    return saved;
}

}  // namespace vw::app
