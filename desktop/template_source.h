// Where template pictures come from. Templates are small 24-bit pictures known by an integer
// id. The program looks for a user template first (a picture captured from the real game,
// dropped into a folder as <id>.bmp) and then in the pictures compiled into the program; an
// id found in neither finds nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/bitmap.h"

namespace vw::desktop {

class TemplateSource {
  public:
    virtual ~TemplateSource() = default;
    // The template with this id, or nothing when there is none (or it cannot be read).
    virtual std::optional<Bitmap> Load(int32_t id) = 0;
};

// A template file that cannot be used, and why ("it is empty", "BMP: not a BMP file ...").
struct TemplateFileProblem {
    int32_t id = 0;
    std::filesystem::path file;
    std::string reason;
};

// The picture in a template file: a regular file holding a BMP the reader accepts. Nothing,
// with the reason in *reason, when it cannot be used.
std::optional<Bitmap> ReadTemplateFile(const std::filesystem::path& file, std::string* reason);

// The file name a template id is looked for under ("994.bmp").
std::string TemplateFileName(int32_t id);

// Every entry of the folder named as a template (<id>.bmp) that cannot be used, with the
// reason, in name order. A missing folder has none.
std::vector<TemplateFileProblem> CheckTemplateFolder(const std::filesystem::path& folder);

// Templates as BMP files named <id>.bmp in one folder. A missing folder or file finds
// nothing; a file that is not a readable BMP finds nothing either.
class FolderTemplateSource : public TemplateSource {
  public:
    explicit FolderTemplateSource(std::filesystem::path folder);
    std::optional<Bitmap> Load(int32_t id) override;
    const std::filesystem::path& Folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

// Templates as BMP bytes handed out by a lookup, such as the resources compiled into the
// program. The lookup answers an empty span for an unknown id.
class BytesTemplateSource : public TemplateSource {
  public:
    using Lookup = std::function<std::span<const uint8_t>(int32_t id)>;
    explicit BytesTemplateSource(Lookup lookup);
    std::optional<Bitmap> Load(int32_t id) override;

  private:
    Lookup lookup_;
};

// Templates held in memory by id; what tests and tools hand in.
class MemoryTemplateSource : public TemplateSource {
  public:
    void Add(int32_t id, Bitmap picture) { pictures_[id] = std::move(picture); }
    void Remove(int32_t id) { pictures_.erase(id); }
    std::optional<Bitmap> Load(int32_t id) override;

  private:
    std::map<int32_t, Bitmap> pictures_;
};

// Asks each source in turn and answers with the first that has the id: the user's folder
// first, then the compiled-in pictures. The sources are not owned.
class LayeredTemplateSource : public TemplateSource {
  public:
    explicit LayeredTemplateSource(std::vector<TemplateSource*> sources);
    std::optional<Bitmap> Load(int32_t id) override;

  private:
    std::vector<TemplateSource*> sources_;
};

}  // namespace vw::desktop
