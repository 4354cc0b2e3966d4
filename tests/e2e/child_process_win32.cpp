// ChildProcess on Windows: CreateProcessW with the arguments quoted as the C runtime parses
// them, the output file as standard output and error, and WM_CLOSE before TerminateProcess.
#include <windows.h>

#include <chrono>
#include <thread>

#include "platform/win32/wide_text.h"
#include "tests/e2e/child_process.h"

namespace vw::e2e {
namespace {

// One argument as CommandLineToArgvW and the C runtime read it back: quoted when it is empty
// or holds a space or quote, a quote escaped, and backslashes doubled before a quote.
void AppendQuoted(const std::wstring& arg, std::wstring* line) {
    // An empty argument has to be quoted, or it would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        *line += arg;
        return;
    }
    *line += L'"';
    // Each round takes a run of backslashes and the character after it, since backslashes are
    // special only before a quote. One backslash followed by a quote becomes 1 * 2 + 1 = 3
    // backslashes and the quote, which is read back as the original pair.
    for (size_t i = 0;; ++i) {
        size_t backslashes = 0;
        while (i < arg.size() && arg[i] == L'\\') {
            ++i;
            ++backslashes;
        }
        // A trailing run is doubled because the closing quote follows it: a folder path ending in
        // one backslash gets two, otherwise the closing quote would be read as part of the
        // argument.
        if (i == arg.size()) {
            line->append(backslashes * 2, L'\\');
            break;
        }
        if (arg[i] == L'"')
            line->append(backslashes * 2 + 1, L'\\');
        else
            line->append(backslashes, L'\\');
        *line += arg[i];
    }
    *line += L'"';
}

// The current environment with the extra "NAME=value" entries, as CreateProcessW wants it.
std::wstring EnvironmentBlock(const std::vector<std::string>& extra) {
    // The block is a row of zero-terminated strings, closed by one more zero. An embedded zero is
    // kept because it is appended as a character, not as a C string.
    std::wstring block;
    wchar_t* strings = GetEnvironmentStringsW();
    for (const wchar_t* e = strings; e && *e; e += wcslen(e) + 1) {
        block += e;
        block += L'\0';
    }
    if (strings)
        FreeEnvironmentStringsW(strings);
    for (const std::string& e : extra) {
        block += platform::win32::WideFromUtf8(e);
        block += L'\0';
    }
    block += L'\0';
    return block;
}

// Called by EnumWindows for each top-level window; returning TRUE keeps the walk going, so every
// window of the process is asked to close. The message is posted, so a hung window cannot block
// the caller.
BOOL CALLBACK CloseWindowOf(HWND window, LPARAM processId) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == static_cast<DWORD>(processId))
        PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

}  // namespace

ChildProcess::~ChildProcess() {
    Stop();
}

bool ChildProcess::Start(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnvironment,
                         const std::filesystem::path& outputFile, std::string* error) {
    Stop();
    ending_.clear();
    std::wstring line;
    // The program path goes first on the line, as the child's argv[0].
    AppendQuoted(program.wstring(), &line);
    for (const std::string& a : args) {
        line += L' ';
        AppendQuoted(platform::win32::WideFromUtf8(a), &line);
    }
    std::wstring environment = EnvironmentBlock(extraEnvironment);

    // The TRUE makes the file handle inheritable; together with the TRUE for handle inheritance in
    // CreateProcessW it lets the child write to the file.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // Append access without general write access sends each write to the end of the file, so
    // output of an earlier run is kept. The sharing flags let others read the file while the child
    // runs.
    HANDLE out = CreateFileW(outputFile.wstring().c_str(), FILE_APPEND_DATA,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        if (error)
            *error = "cannot open " + outputFile.string() + " (error " +
                     std::to_string(GetLastError()) + ")";
        return false;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = out;
    PROCESS_INFORMATION info{};
    // CreateProcessW may modify the command line buffer, so it gets the writable string's data.
    const BOOL started =
        CreateProcessW(program.wstring().c_str(), line.data(), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT, environment.data(), nullptr, &startup, &info);
    // Saved at once, because CloseHandle below could replace the error code.
    const DWORD failure = GetLastError();
    // A started child has its own inherited handle, so this copy is closed on success and failure
    // alike.
    CloseHandle(out);
    if (!started) {
        if (error)
            *error =
                "cannot start " + program.string() + " (error " + std::to_string(failure) + ")";
        return false;
    }
    CloseHandle(info.hThread);
    // The open process handle is needed to wait and to read the exit code. It also keeps the
    // process id from being given to another process, which Stop relies on when it matches windows
    // by id.
    process_ = info.hProcess;
    id_ = info.dwProcessId;
    started_ = true;
    return true;
}

void ChildProcess::NoteEnding(int status) {
    ending_ = "exit status " + std::to_string(status);
    CloseHandle(static_cast<HANDLE>(process_));
    process_ = nullptr;
}

bool ChildProcess::Running() {
    if (!process_)
        return false;
    // A zero timeout makes the wait a poll. The exit code alone would be ambiguous, since a
    // program may itself exit with 259, the value of STILL_ACTIVE.
    if (WaitForSingleObject(static_cast<HANDLE>(process_), 0) == WAIT_TIMEOUT)
        return true;
    DWORD code = 0;
    GetExitCodeProcess(static_cast<HANDLE>(process_), &code);
    NoteEnding(static_cast<int>(code));
    return false;
}

void ChildProcess::Stop() {
    if (!Running())
        return;
    // A process without top-level windows receives no message here, so unless it ends by itself it
    // is terminated after the five seconds.
    EnumWindows(CloseWindowOf, static_cast<LPARAM>(id_));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        if (!Running())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    TerminateProcess(static_cast<HANDLE>(process_), 1);
    // TerminateProcess only starts the ending, so this gives the process up to five seconds to be
    // gone before its handle is closed.
    WaitForSingleObject(static_cast<HANDLE>(process_), 5000);
    NoteEnding(1);
}

}  // namespace vw::e2e
