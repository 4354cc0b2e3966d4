#include "platform/output_file.h"

#include <cstdio>
#include <random>
#include <system_error>
#include <vector>

#include "platform/file_handle.h"

namespace vw::platform {

namespace {

constexpr size_t kBufferBytes = 64 * 1024;

// Opens `path` for writing as a regular file, with the reason in *error when it cannot. With
// `mustBeNew` only a path where nothing exists is taken; otherwise an existing regular file is
// emptied, but only once the opened file is known to be one.
bool OpenRegular(FileHandle& file, const std::filesystem::path& path, bool mustBeNew,
                 std::string* error) {
    // Anything but a regular file is refused before it is opened at all: opening some devices
    // already does something.
    if (!mustBeNew) {
        if (std::string kind = NotRegularFileAt(path); !kind.empty()) {
            *error = kind;
            return false;
        }
    }
    const FileAccess access = mustBeNew ? FileAccess::kCreateNew : FileAccess::kWriteOrCreate;
    if (!file.Open(path, access, FileLinks::kRefuse, error))
        return false;
    if (!mustBeNew && !file.Truncate(error)) {
        file.Close(nullptr);
        return false;
    }
    return true;
}

}  // namespace

// A stream buffer that writes to one file and keeps the first write error.
class OutputFile::Buffer : public std::streambuf {
  public:
    Buffer() : data_(kBufferBytes) { setp(data_.data(), data_.data() + data_.size()); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    FileHandle& File() { return file_; }

    bool Close(std::string* error) {
        bool ok = Drain();
        std::string closing;
        if (!file_.Close(&closing) && ok) {
            failure_ = closing;
            ok = false;
        }
        if (!ok && error != nullptr)
            *error = failure_;
        return ok;
    }

  protected:
    int_type overflow(int_type ch) override {
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }
    int sync() override { return Drain() ? 0 : -1; }

  private:
    bool Drain() {
        if (!failure_.empty())
            return false;
        const std::string_view pending(pbase(), static_cast<size_t>(pptr() - pbase()));
        if (!pending.empty() && !file_.Write(pending, &failure_)) {
            if (failure_.empty())
                failure_ = "the file could not be written";
            return false;
        }
        setp(data_.data(), data_.data() + data_.size());
        return true;
    }

    FileHandle file_;
    std::string failure_;
    std::vector<char> data_;
};

OutputFile::OutputFile() : std::ostream(nullptr) {}

OutputFile::~OutputFile() {
    if (buffer_)
        Close(nullptr);
}

bool OutputFile::Open(const std::filesystem::path& path, std::string* error) {
    return OpenWith(path, false, error);
}

bool OutputFile::CreateNew(const std::filesystem::path& path, std::string* error) {
    return OpenWith(path, true, error);
}

bool OutputFile::OpenWith(const std::filesystem::path& path, bool mustBeNew, std::string* error) {
    if (buffer_)
        Close(nullptr);
    auto buffer = std::make_unique<Buffer>();
    if (!OpenRegular(buffer->File(), path, mustBeNew, error))
        return false;
    buffer_ = std::move(buffer);
    rdbuf(buffer_.get());
    clear();
    return true;
}

bool OutputFile::IsOpen() const {
    return buffer_ != nullptr;
}

bool OutputFile::Close(std::string* error) {
    if (!buffer_) {
        if (error != nullptr)
            *error = "the file is not open";
        return false;
    }
    const bool ok = buffer_->Close(error);
    rdbuf(nullptr);
    buffer_.reset();
    return ok;
}

bool WriteWholeFile(const std::filesystem::path& path, const std::string& bytes,
                    std::string* error) {
    OutputFile file;
    if (!file.Open(path, error))
        return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.Close(error);
}

bool ReplaceWholeFile(const std::filesystem::path& path, const std::string& bytes,
                      std::string* error) {
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::symlink_status(path, ec);
    if (ec && st.type() != std::filesystem::file_type::not_found) {
        *error = ec.message();
        return false;
    }
    if (std::string kind = NotRegularFileAt(path); !kind.empty()) {
        *error = kind;
        return false;
    }
    // A hidden name of its own beside the file, taken only where nothing exists yet.
    std::random_device entropy;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(entropy()));
        const std::filesystem::path temp =
            path.parent_path() / std::string(".").append(path.filename().string()).append(suffix);
        OutputFile file;
        std::string reason;
        if (!file.CreateNew(temp, &reason)) {
            if (reason == kFileAlreadyExists)
                continue;
            *error = reason;
            return false;
        }
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.Close(error) || !RenameOver(temp, path, error)) {
            std::filesystem::remove(temp, ec);
            return false;
        }
        return true;
    }
    *error = "no free name for a temporary file beside it";
    return false;
}

}  // namespace vw::platform
