#include "settings/profile_file.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

namespace vw::settings {

namespace fs = std::filesystem;

namespace {

std::string Describe(const fs::path& path, const std::string& what) {
    return path.string() + ": " + what;
}

std::string ErrnoText(int err) {
    return std::generic_category().message(err);
}

// Creates a new, empty file with a fresh name beside target, opened for writing.
std::FILE* CreateTempBeside(const fs::path& target, fs::path& tempPath, std::string& error) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[20];
        std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(random()));
        // A hidden name beside the target, so that the rename stays within one file system.
        tempPath = target.parent_path() / ("." + target.filename().string() + suffix + ".tmp");
        errno = 0;
        // "x": fails when the name exists, so an existing file is never reused or followed.
        if (std::FILE* f = std::fopen(tempPath.c_str(), "wbx"))
            return f;
        if (errno != EEXIST) {
            error = Describe(tempPath, ErrnoText(errno));
            return nullptr;
        }
    }
    error = Describe(target, "no free name for a temporary file");
    return nullptr;
}

bool WriteAndRename(const fs::path& target, std::string_view text, std::string& error);

}  // namespace

ProfileFileRead ReadProfileFile(const fs::path& path, std::uintmax_t maxSize) {
    ProfileFileRead result;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found)
        return result;
    result.status = ProfileFileRead::kFailed;
    if (ec) {
        result.error = Describe(path, ec.message());
        return result;
    }
    if (!fs::is_regular_file(st)) {
        result.error = Describe(path, "not a regular file");
        return result;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > maxSize) {
        result.error = Describe(path, ec ? ec.message() : "file too large");
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = Describe(path, "cannot be opened for reading");
        return result;
    }
    // The size may have changed since it was asked for: read in chunks and stop past the limit.
    std::string text;
    char chunk[16384];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
        if (text.size() > maxSize) {
            result.error = Describe(path, "file too large");
            return result;
        }
    }
    if (in.bad()) {
        result.error = Describe(path, "read error");
        return result;
    }
    result.status = ProfileFileRead::kOk;
    result.text = std::move(text);
    return result;
}

bool ReplaceFileContents(const fs::path& path, std::string_view text, std::string& error) {
    std::error_code ec;
    fs::path target = path;
    if (fs::is_symlink(path, ec)) {
        target = fs::weakly_canonical(path, ec);
        if (ec) {
            error = Describe(path, ec.message());
            return false;
        }
    }
    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    bool createdDir = false;
    if (!fs::exists(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) {
            error = Describe(dir, ec.message());
            return false;
        }
        createdDir = true;
    }
    if (!WriteAndRename(target, text, error)) {
        if (createdDir)
            fs::remove(dir, ec);  // only when still empty
        return false;
    }
    return true;
}

namespace {

bool WriteAndRename(const fs::path& target, std::string_view text, std::string& error) {
    std::error_code ec;

    const fs::file_status old = fs::status(target, ec);
    const bool existed = old.type() != fs::file_type::not_found;
    if (existed && ec) {
        error = Describe(target, ec.message());
        return false;
    }
    if (existed) {
        if (!fs::is_regular_file(old)) {
            error = Describe(target, "not a regular file");
            return false;
        }
        // Renaming would replace even a read-only file; honour the file's own protection.
        errno = 0;
        std::FILE* probe = std::fopen(target.c_str(), "r+b");
        if (probe == nullptr) {
            error = Describe(target, ErrnoText(errno));
            return false;
        }
        std::fclose(probe);
    }

    fs::path tempPath;
    std::FILE* out = CreateTempBeside(target, tempPath, error);
    if (out == nullptr)
        return false;
    const bool written =
        std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
    const int writeErr = errno;
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        error = Describe(tempPath, ErrnoText(written ? errno : writeErr));
        fs::remove(tempPath, ec);
        return false;
    }
    if (existed)
        fs::permissions(tempPath, old.permissions(), ec);  // best effort
    fs::rename(tempPath, target, ec);
    if (ec) {
        error = Describe(target, ec.message());
        fs::remove(tempPath, ec);
        return false;
    }
    return true;
}

}  // namespace

}  // namespace vw::settings
