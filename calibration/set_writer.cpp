/*
 * Writes a calibrated set to disk as a folder of files, brings back the set it replaced, and turns
 * the manifest into text and back. WriteSet refuses a target or backup that holds other files,
 * fills a staging folder beside the target, then renames the target to the backup and the staging
 * folder to the target. Staging shares the target's parent, so the swap consists of renames and
 * copies no file. Failures travel up as false with a reason in the error string, and a rename that
 * fails part way has the earlier ones undone. RestorePreviousSet exchanges target and backup in
 * the same manner.
 */
#include "calibration/set_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <system_error>
#include <vector>

#include "calibration/shot_label.h"
#include "image/bmp_writer.h"
#include "platform/file_sync.h"
#include "platform/output_file.h"
#include "recognition/field_colours_file.h"
#include "recognition/learnt_glyphs.h"
#include "recognition/user_file.h"

namespace vw::calibration {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGlyphsName = "glyphs.txt";
// 1,048,576 bytes, the limit ReadManifest hands to the file reader.
constexpr size_t kMaxManifestBytes = 1u << 20;

// The folder without a trailing separator, so that its name is its last part.
fs::path Normal(const fs::path& folder) {
    fs::path p = folder.lexically_normal();
    // Normalising "sets/gold/" keeps the final separator, which leaves the filename empty; the
    // parent is then "sets/gold", whose last part is the name that suffixes are added to.
    if (p.filename().empty() && p.has_parent_path())
        p = p.parent_path();
    return p;
}

// The suffix is joined with += and not /, so it extends the last name instead of entering the
// folder: "sets/gold" with ".previous" gives "sets/gold.previous".
fs::path Beside(const fs::path& folder, const std::string& suffix) {
    fs::path p = Normal(folder);
    p += suffix;
    return p;
}

std::string Text(const fs::path& p) {
    return p.string();
}

// What is at the path, without following a symbolic link.
fs::file_type TypeOf(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type();
}

// A symbolic link whose target is gone still counts as existing, because the link itself is
// examined and it occupies the name.
bool Exists(const fs::path& p) {
    const fs::file_type t = TypeOf(p);
    return t != fs::file_type::not_found && t != fs::file_type::none;
}

// A name of one of the files a set is made of.
bool IsSetFileName(const std::string& name) {
    // These names must cover whatever WriteFiles creates. A file written under a name missing here
    // would make NotASet reject the set at the next WriteSet.
    if (name == kManifestName || name == kGlyphsName ||
        name == recognition::kFieldColoursFileName || name == screen::kLayoutFileName ||
        name == recognition::kLearntGlyphsName)
        return true;
    // The extension is taken from the first dot, so "12.bmp" passes, while ".bmp" (no digits),
    // "12.old.bmp" and "a1.bmp" do not.
    const size_t dot = name.find('.');
    if (dot == 0 || dot == std::string::npos || name.substr(dot) != ".bmp")
        return false;
    for (size_t i = 0; i < dot; ++i)
        if (name[i] < '0' || name[i] > '9')
            return false;
    return true;
}

// Why a folder that would be moved aside or removed is not a template set, or empty. A
// folder with other files in it (the user named a folder of their own) is never replaced, so
// nothing but template sets is ever removed. A symbolic link is moved or removed as a link,
// never entered.
std::string NotASet(const fs::path& folder) {
    const fs::file_type type = TypeOf(folder);
    if (type == fs::file_type::symlink)
        return {};
    if (type != fs::file_type::directory)
        return Text(folder) + " is not a folder";
    std::error_code ec;
    // The error code forms of the iterator do not throw. A read error ends the loop and is
    // reported after it, so a partly listed folder does not pass as a set.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The name alone is not enough: a subfolder or a link called "12.bmp" is refused as well.
        if (!IsSetFileName(name) || TypeOf(it->path()) != fs::file_type::regular)
            return Text(folder) + " holds " + name +
                   ", which is no part of a template set; it is left as it is";
    }
    if (ec)
        return Text(folder) + " cannot be read: " + ec.message();
    return {};
}

// A new name beside the folder that nothing has taken: "<folder><tag>-<8 hex digits>".
fs::path FreeName(const fs::path& folder, const std::string& tag) {
    std::random_device entropy;
    // After 64 taken names the result is an empty path, which callers must test before using it.
    // With the tag ".new", "gold" becomes a name like "gold.new-0012ab3f".
    for (int attempt = 0; attempt < 64; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "-%08x", static_cast<unsigned>(entropy()));
        const fs::path p = Beside(folder, tag + suffix);
        if (!Exists(p))
            return p;
    }
    return {};
}

// A failure overwrites *error. Callers that undo an earlier rename therefore pass a separate
// string, so that the reason for the first failure survives.
bool Rename(const fs::path& from, const fs::path& to, std::string* error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        *error = "cannot rename " + Text(from) + " to " + Text(to) + ": " + ec.message();
        return false;
    }
    return true;
}

// An empty path means there is nothing to remove, as when SwapIn found no older backup. A symbolic
// link is removed itself and what it points to stays.
void RemoveQuietly(const fs::path& p) {
    if (p.empty())
        return;
    std::error_code ec;
    fs::remove_all(p, ec);
}

bool WriteFileIn(const fs::path& folder, const std::string& name, const std::string& bytes,
                 std::string* error) {
    const fs::path path = folder / name;
    platform::OutputFile file;
    std::string why;
    if (!file.CreateNew(path, &why)) {
        *error = "cannot write " + name + ": " + why;
        return false;
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The file counts as written only after both the close and the flush succeed; either failure
    // stops the whole set.
    if (!file.Close(&why) || !platform::SyncToDisk(path, &why)) {
        *error = "cannot write " + name + ": " + why;
        return false;
    }
    return true;
}

// Writes every file of the set into the new folder and flushes it.
bool WriteFiles(const fs::path& staging, const CalibratedSet& set, std::string* error) {
    for (const auto& [id, picture] : set.templates) {
        std::string why;
        // An empty result is WriteBmp's sign of failure, and the template's id is put before the
        // reason because the picture itself carries no name.
        const std::string bytes = image::WriteBmp(picture, &why);
        if (bytes.empty()) {
            *error = "template " + std::to_string(id) + ": " + why;
            return false;
        }
        if (!WriteFileIn(staging, std::to_string(id) + ".bmp", bytes, error))
            return false;
    }
    if (set.glyphs && !WriteFileIn(staging, kGlyphsName, FormatGlyphTable(*set.glyphs), error))
        return false;
    if (!set.colours.empty() &&
        !WriteFileIn(staging, std::string(recognition::kFieldColoursFileName),
                     recognition::FormatFieldColours(set.colours), error))
        return false;
    // The layout goes with the set and the manifest names it; a set whose elements all stand
    // at their known places has none, and reads the known geometry.
    Manifest manifest = set.manifest;
    // The name carried by the caller's manifest is dropped first, so the layout line and the
    // layout file appear together or not at all.
    manifest.layoutFile.clear();
    if (!set.layout.Empty()) {
        manifest.layoutFile = std::string(screen::kLayoutFileName);
        if (!WriteFileIn(staging, manifest.layoutFile, screen::FormatLayout(set.layout), error))
            return false;
    }
    if (set.learnt && !WriteFileIn(staging, std::string(recognition::kLearntGlyphsName),
                                   recognition::FormatLearntGlyphs(*set.learnt), error))
        return false;
    // The flag follows whether the glyph file was written just above, whatever the caller's
    // manifest said.
    manifest.learntReading = set.learnt.has_value();
    if (!WriteFileIn(staging, kManifestName, FormatManifest(manifest), error))
        return false;
    // The files were flushed one by one; the folder is flushed last, when all its entries have
    // been made.
    std::string why;
    if (!platform::SyncToDisk(staging, &why)) {
        *error = "cannot flush " + Text(staging) + ": " + why;
        return false;
    }
    return true;
}

// A rename changes the entries of the parent folder, so that is what gets flushed. A bare name
// such as "gold" has an empty parent and "." stands in for it. The result is ignored because the
// renames have already been made.
void SyncParent(const fs::path& folder) {
    std::string ignored;
    const fs::path parent = Normal(folder).parent_path();
    platform::SyncToDisk(parent.empty() ? fs::path(".") : parent, &ignored);
}

// Puts the new folder in place of the target, the target in place of the backup, and
// removes the older backup only once both renames have been made; any failure puts back
// what was moved.
bool SwapIn(const fs::path& staging, const fs::path& target, std::string* error) {
    // With no target there is nothing to keep, so one rename is enough and an existing backup
    // stays untouched.
    if (!Exists(target))
        return Rename(staging, target, error);
    const fs::path backup = BackupFolderOf(target);
    fs::path older;
    // The backup name must be free before the target can take it, since a folder cannot be renamed
    // onto one that holds files. For "gold" the order is: "gold.previous" to
    // "gold.previous.old-0012ab3f", "gold" to "gold.previous", staging to "gold", and finally the
    // old backup is removed.
    if (Exists(backup)) {
        older = FreeName(target, ".previous.old");
        if (older.empty() || !Rename(backup, older, error)) {
            if (older.empty())
                *error = "no free name beside " + Text(backup);
            return false;
        }
    }
    std::string ignored;
    if (!Rename(target, backup, error)) {
        if (!older.empty())
            Rename(older, backup, &ignored);
        return false;
    }
    // The undo runs backwards: the target must leave the backup name before the older backup can
    // return to it.
    if (!Rename(staging, target, error)) {
        Rename(backup, target, &ignored);
        if (!older.empty())
            Rename(older, backup, &ignored);
        return false;
    }
    SyncParent(target);
    RemoveQuietly(older);
    return true;
}

// Keeps a value on its own line: a newline inside the look would otherwise start a new manifest
// line. The cast to unsigned char keeps bytes from 0x80 up, such as those of UTF-8 letters, from
// comparing as negative and being blanked.
std::string Clean(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    return text;
}

// The words are views into the line, so they are valid only as long as its text. Runs of spaces
// give no empty words, and a tab does not separate.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ')
            ++end;
        if (end > at)
            words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// The whole word must be the number. "12px" fails because parsing stops at the "p", "3000000000"
// because it does not fit in 32 bits, and "+5" because from_chars accepts no plus sign.
std::optional<int32_t> Integer(std::string_view text) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

// Because Beside normalises the path, "gold" and "gold/" share one backup.
fs::path BackupFolderOf(const fs::path& folder) {
    return Beside(folder, ".previous");
}

bool WriteSet(const fs::path& folder, const CalibratedSet& set, std::string* error) {
    const fs::path target = Normal(folder);
    // For "." and ".." an added suffix would not name a sibling: "." with ".new" becomes "..new",
    // an entry inside the current folder.
    if (target.empty() || target.filename() == "." || target.filename() == "..") {
        *error = "the folder needs a name of its own";
        return false;
    }
    // Refused before anything is written: a target that is no set, or, when the target will
    // be kept, an older backup that is no set.
    if (Exists(target)) {
        // The backup may not exist yet, and NotASet would report a missing path as not being a
        // folder, so existence is asked first.
        for (const fs::path& p : {target, BackupFolderOf(target)})
            if (Exists(p))
                if (std::string why = NotASet(p); !why.empty()) {
                    *error = why;
                    return false;
                }
    }
    std::error_code ec;
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), ec);
    if (ec) {
        *error = "cannot make " + Text(target.parent_path()) + ": " + ec.message();
        return false;
    }
    const fs::path staging = FreeName(target, ".new");
    // create_directory returns false without an error when the folder is already there, so both
    // the result and the code are tested; staging must be a folder made by this call.
    if (staging.empty() || !fs::create_directory(staging, ec) || ec) {
        *error =
            "cannot make a new folder beside " + Text(target) + (ec ? ": " + ec.message() : "");
        return false;
    }
    if (!WriteFiles(staging, set, error) || !SwapIn(staging, target, error)) {
        RemoveQuietly(staging);
        return false;
    }
    return true;
}

// The two sets change places, so a second call brings back the set that was current before the
// first.
bool RestorePreviousSet(const fs::path& folder, std::string* error) {
    const fs::path target = Normal(folder);
    const fs::path backup = BackupFolderOf(target);
    if (!Exists(backup)) {
        *error = "there is no previous set (" + Text(backup) + ")";
        return false;
    }
    // A symbolic link is accepted because the renames below move the link itself.
    if (const fs::file_type t = TypeOf(backup);
        t != fs::file_type::directory && t != fs::file_type::symlink) {
        *error = Text(backup) + " is not a folder";
        return false;
    }
    // With no current set the backup simply moves into place, and no backup remains afterwards.
    if (!Exists(target)) {
        if (!Rename(backup, target, error))
            return false;
        SyncParent(target);
        return true;
    }
    // The current set steps aside, the kept one comes back, and the current one is kept.
    const fs::path aside = FreeName(target, ".restoring");
    if (aside.empty()) {
        *error = "no free name beside " + Text(target);
        return false;
    }
    std::string ignored;
    if (!Rename(target, aside, error))
        return false;
    if (!Rename(backup, target, error)) {
        Rename(aside, target, &ignored);
        return false;
    }
    // If this last step fails, both earlier renames are reversed, the later one first, because the
    // target name must be free before the current set returns to it.
    if (!Rename(aside, backup, error)) {
        Rename(target, backup, &ignored);
        Rename(aside, target, &ignored);
        return false;
    }
    SyncParent(target);
    return true;
}

std::string FormatManifest(const Manifest& manifest) {
    std::string text = "# Velloway template set: when and from which shots it was made\n";
    text += "date " + Clean(manifest.date) + "\n";
    text += manifest.look.empty() ? "look\n" : "look " + Clean(manifest.look) + "\n";
    char scale[32];
    // to_chars gives the shortest text that reads back as the same double, independent of locale:
    // 1.25 becomes "1.25" and 1 becomes "1".
    const auto [end, ec] = std::to_chars(scale, scale + sizeof scale, manifest.scale);
    text += "scale " + std::string(scale, ec == std::errc() ? end : scale) + "\n";
    if (!manifest.layoutFile.empty())
        text += "layout " + Clean(manifest.layoutFile) + "\n";
    if (manifest.learntReading)
        text += std::string(recognition::kLearntReadingLine) + "\n";
    for (const ManifestShot& s : manifest.shots)
        text += "shot " + Clean(s.file) + " " + Clean(s.kind) + " " +
                std::to_string(s.gameCorner.x) + " " + std::to_string(s.gameCorner.y) + " " +
                std::to_string(s.origin.x) + " " + std::to_string(s.origin.y) + "\n";
    return text;
}

std::optional<Manifest> ParseManifest(std::string_view text, std::string* error) {
    Manifest m;
    int32_t line = 0;
    size_t at = 0;
    bool seenScale = false;
    while (at < text.size()) {
        // A last line without a newline still counts; end + 1 then lies past the text and ends the
        // loop.
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view content = text.substr(at, end - at);
        at = end + 1;
        ++line;
        if (!content.empty() && content.back() == '\r')
            content.remove_suffix(1);
        const auto fail = [&](const std::string& why) {
            *error = "line " + std::to_string(line) + ": " + why;
            return std::nullopt;
        };
        const std::vector<std::string_view> words = Words(content);
        // Blank and comment lines have already been counted, so error messages give the line
        // number an editor shows.
        if (words.empty() || words[0].front() == '#')
            continue;
        const std::string_view key = words[0];
        // A free text value: the rest of the line after the key and one space.
        const size_t after = content.find(key) + key.size() + 1;
        // For a bare "look" the value would start at 5 in a line of 4 characters, where substr
        // would throw, so the value is empty instead.
        const std::string_view rest =
            after < content.size() ? content.substr(after) : std::string_view{};
        if (key == "date") {
            if (words.size() > 2)
                return fail("date needs one word like 2026-12-13T07:15:00Z");
            m.date = words.size() == 2 ? std::string(words[1]) : std::string();
        } else if (key == "look") {
            m.look = std::string(rest);
        } else if (key == "scale") {
            double value = 0;
            const auto [stop, ec] =
                words.size() == 2
                    ? std::from_chars(words[1].data(), words[1].data() + words[1].size(), value)
                    : std::from_chars_result{nullptr, std::errc::invalid_argument};
            // The error code is tested first because words[1] may not exist. The other tests
            // refuse trailing text as in "1.25x", zero, negatives, NaN and infinity.
            if (ec != std::errc() || stop != words[1].data() + words[1].size() || !(value > 0) ||
                !std::isfinite(value))
                return fail("scale needs a number above 0 like 1 or 1.25");
            m.scale = value;
            seenScale = true;
        } else if (key == "layout") {
            // One file name is accepted, so layoutFile is either empty or exactly that name.
            if (words.size() != 2 || words[1] != screen::kLayoutFileName)
                return fail("layout names the set's layout file, " +
                            std::string(screen::kLayoutFileName));
            m.layoutFile = std::string(words[1]);
        } else if (content == recognition::kLearntReadingLine) {
            m.learntReading = true;
        } else if (key == "shot") {
            if (words.size() != 7)
                return fail("shot needs a file, a kind and four numbers");
            ManifestShot s;
            s.file = std::string(words[1]);
            s.kind = std::string(words[2]);
            // The kind stays stored as its word; the lookup serves only to refuse unknown ones.
            if (!ShotKindFromWord(s.kind))
                return fail("unknown shot kind " + s.kind);
            std::optional<int32_t> v[4];
            for (size_t i = 0; i < 4; ++i)
                if (!(v[i] = Integer(words[3 + i])))
                    return fail("shot needs whole numbers, not " + std::string(words[3 + i]));
            s.gameCorner = {*v[0], *v[1]};
            s.origin = {*v[2], *v[3]};
            m.shots.push_back(std::move(s));
        }
        // Other keys belong to newer writers; they are skipped.
    }
    // Scale is the one required line, so an empty text fails here, without a line number.
    if (!seenScale) {
        *error = "the manifest has no scale line";
        return std::nullopt;
    }
    return m;
}

std::optional<Manifest> ReadManifest(const fs::path& folder, std::string* error) {
    std::string text;
    std::string why;
    const fs::path file = Normal(folder) / kManifestName;
    if (!recognition::ReadUserFile(file, kMaxManifestBytes, "a manifest", &text, &why)) {
        *error = Text(file) + ": " + why;
        return std::nullopt;
    }
    std::optional<Manifest> m = ParseManifest(text, &why);
    if (!m)
        *error = Text(file) + ": " + why;
    return m;
}

}  // namespace vw::calibration
