#include "platform/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace vw::platform {

namespace {

constexpr size_t kBufferBytes = 64 * 1024;
constexpr const char* kAlreadyExists = "it already exists";

std::string NotRegular(mode_t mode) {
    const char* kind = S_ISDIR(mode)    ? "a directory"
                       : S_ISLNK(mode)  ? "a symbolic link"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "something other than a file";
    return std::string("it is ") + kind + ", not a regular file";
}

// Why `path` cannot be opened, after open failed with `code`: what sits there when that is
// not a regular file (a FIFO without a reader, a symbolic link, a directory), else the
// system's text.
std::string OpenFailure(const std::filesystem::path& path, int code) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return NotRegular(st.st_mode);
    return std::strerror(code);
}

// Opens `path` for writing as a regular file, or -1 with the reason in *error. With `mustBeNew`
// only a path where nothing exists is taken; otherwise an existing regular file is emptied, but
// only once the opened descriptor is known to be one.
int OpenRegular(const std::filesystem::path& path, bool mustBeNew, std::string* error) {
    struct stat st {};
    // Anything but a regular file is refused before it is opened at all: opening some devices
    // already does something.
    if (!mustBeNew && ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        *error = NotRegular(st.st_mode);
        return -1;
    }
    // No following of a symbolic link, and no waiting for a reader of a FIFO that appeared
    // since the look above.
    int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (mustBeNew)
        flags |= O_EXCL;
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        const int code = errno;
        *error = code == EEXIST ? kAlreadyExists : OpenFailure(path, code);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = NotRegular(st.st_mode);
        ::close(fd);
        return -1;
    }
    if ((!mustBeNew && ::ftruncate(fd, 0) != 0) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        *error = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// A stream buffer that writes to one descriptor and keeps the first write error.
class OutputFile::Buffer : public std::streambuf {
  public:
    explicit Buffer(int fd) : fd_(fd), data_(kBufferBytes) {
        setp(data_.data(), data_.data() + data_.size());
    }
    ~Buffer() override {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    bool Close(std::string* error) {
        bool ok = Drain();
        if (::close(fd_) != 0 && ok) {
            failure_ = errno;
            ok = false;
        }
        fd_ = -1;
        if (!ok && error != nullptr)
            *error = std::strerror(failure_);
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
        if (failure_ != 0)
            return false;
        const char* at = pbase();
        size_t left = static_cast<size_t>(pptr() - pbase());
        while (left > 0) {
            const ssize_t n = ::write(fd_, at, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                failure_ = n < 0 ? errno : EIO;
                return false;
            }
            at += n;
            left -= static_cast<size_t>(n);
        }
        setp(data_.data(), data_.data() + data_.size());
        return true;
    }

    int fd_;
    int failure_ = 0;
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
    const int fd = OpenRegular(path, mustBeNew, error);
    if (fd < 0)
        return false;
    buffer_ = std::make_unique<Buffer>(fd);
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
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            *error = NotRegular(st.st_mode);
            return false;
        }
    } else if (errno != ENOENT) {
        *error = std::strerror(errno);
        return false;
    }
    // A hidden name of its own beside the file, taken only where nothing exists yet.
    std::random_device entropy;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(entropy()));
        const std::filesystem::path temp =
            path.parent_path() / ("." + path.filename().string() + suffix);
        OutputFile file;
        std::string reason;
        if (!file.CreateNew(temp, &reason)) {
            if (reason == kAlreadyExists)
                continue;
            *error = reason;
            return false;
        }
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.Close(error)) {
            ::unlink(temp.c_str());
            return false;
        }
        if (::rename(temp.c_str(), path.c_str()) != 0) {
            *error = std::strerror(errno);
            ::unlink(temp.c_str());
            return false;
        }
        return true;
    }
    *error = "no free name for a temporary file beside it";
    return false;
}

}  // namespace vw::platform
