/*
 * Loads template pictures by integer id from a folder, a byte lookup, a map in memory, or a list
 * of such sources tried in order. The folder check and the folder source both read through
 * ReadTemplateFile, so they judge a file by the same rules. The check keeps the reason for a
 * refusal, while loading drops it and answers nothing, which lets a layered source go on to its
 * next entry.
 */
#include "desktop/template_source.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "image/bmp_reader.h"

namespace vw::desktop {

namespace {

// The id a file name stands for, when it is exactly what TemplateFileName makes of one.
std::optional<int32_t> TemplateIdOf(const std::string& name) {
    constexpr std::string_view kExtension = ".bmp";
    // A bare ".bmp" has no digits in front and is refused by the size test.
    if (name.size() <= kExtension.size() || !name.ends_with(kExtension))
        return std::nullopt;
    const std::string_view digits(name.data(), name.size() - kExtension.size());
    int32_t id = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // Building the name again refuses spellings that parse but are never looked up: "007.bmp"
    // parses to 7, whose file name is "7.bmp". Digits too large for int32_t are refused through
    // ec.
    if (ec != std::errc() || end != digits.data() + digits.size() || id < 0 ||
        TemplateFileName(id) != name)
        return std::nullopt;
    return id;
}

}  // namespace

std::string TemplateFileName(int32_t id) {
    return std::to_string(id) + ".bmp";
}

std::optional<Bitmap> ReadTemplateFile(const std::filesystem::path& file, std::string* reason) {
    // Each refusal below goes through here, so a caller that wants only the picture can pass a
    // null reason.
    const auto fail = [reason](std::string why) -> std::optional<Bitmap> {
        if (reason != nullptr)
            *reason = std::move(why);
        return std::nullopt;
    };
    std::error_code ec;
    // status follows symbolic links, so a link to a regular file is accepted.
    const std::filesystem::file_status st = std::filesystem::status(file, ec);
    if (ec)
        return fail(ec.message());
    if (std::filesystem::is_directory(st))
        return fail("it is a folder, not a file");
    if (!std::filesystem::is_regular_file(st))
        return fail("it is not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec)
        return fail(ec.message());
    if (size == 0)
        return fail("the file is empty");
    // Tested before the buffer is made, so an oversized file never causes an allocation of its
    // size.
    if (size > image::kMaxBmpFileBytes)
        return fail("it is larger than " + std::to_string(image::kMaxBmpFileBytes) + " bytes");
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // read fails when fewer than size bytes arrive, so a file that shrank after its size was taken
    // is refused instead of being decoded with a tail of zeros.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return fail("it cannot be read");
    image::BmpReadResult read = image::ReadBmp(bytes);
    if (!read.Ok()) {
        constexpr std::string_view kPrefix = "BMP: ";
        return fail(read.error.starts_with(kPrefix) ? read.error.substr(kPrefix.size())
                                                    : read.error);
    }
    if (read.bitmap.Empty())
        return fail("the picture has no pixels");
    // A member of a local is not moved by a plain return, so without std::move the bitmap would be
    // copied.
    return std::move(read.bitmap);
}

std::vector<TemplateFileProblem> CheckTemplateFolder(const std::filesystem::path& folder) {
    std::vector<TemplateFileProblem> problems;
    if (folder.empty())
        return problems;
    std::error_code ec;
    // The error_code forms do not throw. A folder that cannot be opened sets ec and the loop never
    // starts; an error while stepping ends the scan and keeps the problems found so far.
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::optional<int32_t> id = TemplateIdOf(it->path().filename().string());
        if (!id)
            continue;
        std::string reason;
        if (!ReadTemplateFile(it->path(), &reason))
            problems.push_back({*id, it->path(), reason});
    }
    // Directory order is unspecified, so sorting keeps the report the same from run to run. Paths
    // compare as text, which puts 10.bmp before 9.bmp.
    std::sort(
        problems.begin(), problems.end(),
        [](const TemplateFileProblem& a, const TemplateFileProblem& b) { return a.file < b.file; });
    return problems;
}

FolderTemplateSource::FolderTemplateSource(std::filesystem::path folder)
    : folder_(std::move(folder)) {}

std::optional<Bitmap> FolderTemplateSource::Load(int32_t id) {
    // Negative ids are refused as in TemplateIdOf, so the folder check and the lookup cover the
    // same names.
    if (folder_.empty() || id < 0)
        return std::nullopt;
    const std::filesystem::path file = folder_ / TemplateFileName(id);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return std::nullopt;
    // A file that cannot be used is reported once, at start (CheckTemplateFolder).
    return ReadTemplateFile(file, nullptr);
}

BytesTemplateSource::BytesTemplateSource(Lookup lookup) : lookup_(std::move(lookup)) {}

std::optional<Bitmap> BytesTemplateSource::Load(int32_t id) {
    // Calling an empty std::function would throw.
    if (!lookup_)
        return std::nullopt;
    const std::span<const uint8_t> bytes = lookup_(id);
    if (bytes.empty())
        return std::nullopt;
    image::BmpReadResult read = image::ReadBmp(bytes);
    if (!read.Ok() || read.bitmap.Empty())
        return std::nullopt;
    return std::move(read.bitmap);
}

std::optional<Bitmap> MemoryTemplateSource::Load(int32_t id) {
    const auto it = pictures_.find(id);
    // A stored picture without pixels counts as not found, as it does in the other sources.
    if (it == pictures_.end() || it->second.Empty())
        return std::nullopt;
    return it->second;
}

LayeredTemplateSource::LayeredTemplateSource(std::vector<TemplateSource*> sources)
    : sources_(std::move(sources)) {}

std::optional<Bitmap> LayeredTemplateSource::Load(int32_t id) {
    // The list's order is the priority. The pointers are used on each call, so the sources must
    // outlive this object.
    for (TemplateSource* source : sources_) {
        if (source == nullptr)
            continue;
        if (std::optional<Bitmap> found = source->Load(id))
            return found;
    }
    return std::nullopt;
}

}  // namespace vw::desktop
