#include "desktop/template_source.h"

#include <string>
#include <system_error>
#include <utility>

#include "image/bmp_reader.h"

namespace vw::desktop {

FolderTemplateSource::FolderTemplateSource(std::filesystem::path folder)
    : folder_(std::move(folder)) {}

std::optional<Bitmap> FolderTemplateSource::Load(int32_t id) {
    if (folder_.empty() || id < 0)
        return std::nullopt;
    const std::filesystem::path file = folder_ / (std::to_string(id) + ".bmp");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    BmpReadResult read = ReadBmpFile(file);
    if (!read.Ok() || read.bitmap.Empty())
        return std::nullopt;
    return std::move(read.bitmap);
}

BytesTemplateSource::BytesTemplateSource(Lookup lookup) : lookup_(std::move(lookup)) {}

std::optional<Bitmap> BytesTemplateSource::Load(int32_t id) {
    if (!lookup_)
        return std::nullopt;
    const std::span<const uint8_t> bytes = lookup_(id);
    if (bytes.empty())
        return std::nullopt;
    BmpReadResult read = ReadBmp(bytes);
    if (!read.Ok() || read.bitmap.Empty())
        return std::nullopt;
    return std::move(read.bitmap);
}

std::optional<Bitmap> MemoryTemplateSource::Load(int32_t id) {
    const auto it = pictures_.find(id);
    if (it == pictures_.end() || it->second.Empty())
        return std::nullopt;
    return it->second;
}

LayeredTemplateSource::LayeredTemplateSource(std::vector<TemplateSource*> sources)
    : sources_(std::move(sources)) {}

std::optional<Bitmap> LayeredTemplateSource::Load(int32_t id) {
    for (TemplateSource* source : sources_) {
        if (source == nullptr)
            continue;
        if (std::optional<Bitmap> found = source->Load(id))
            return found;
    }
    return std::nullopt;
}

}  // namespace vw::desktop
