// The program's folder, the user's configuration folder and write access on Windows. The
// environment is read in wide characters, so folder names outside the code page survive.
#include <windows.h>

#include <random>
#include <string>
#include <system_error>

#include "platform/paths.h"

namespace vw::platform {

namespace fs = std::filesystem;

namespace {

// The variable's value, empty when it is not set.
std::wstring Environment(const wchar_t* name) {
    std::wstring value(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            ::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
        if (n == 0)
            return L"";
        if (n < value.size()) {
            value.resize(n);
            return value;
        }
        value.resize(n);  // n counts the closing zero when the buffer was too small
    }
}

}  // namespace

fs::path ProgramDirectory() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (n == 0)
            break;
        if (n < name.size()) {
            name.resize(n);
            return fs::path(name).parent_path();
        }
        if (name.size() >= 32768)
            break;
        name.resize(name.size() * 2);
    }
    std::error_code ec;
    return fs::current_path(ec);
}

fs::path UserConfigDirectory() {
    const fs::path appData = Environment(L"APPDATA");
    if (appData.is_absolute())
        return appData / "Velloway";
    const fs::path profile = Environment(L"USERPROFILE");
    if (profile.is_absolute())
        return profile / "AppData" / "Roaming" / "Velloway";
    return fs::path("Velloway");
}

// Windows answers write access through the folder's access list; the one sure answer is to
// create a file there. The probe is a new file of a name of its own, deleted when it closes.
bool IsDirectoryWritable(const fs::path& dir) {
    std::random_device entropy;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path probe =
            dir / (".velloway-write-probe-" + std::to_string(entropy()) + ".tmp");
        const HANDLE h =
            ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            ::CloseHandle(h);
            return true;
        }
        const DWORD code = ::GetLastError();
        if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS)
            return false;
    }
    return false;
}

}  // namespace vw::platform
