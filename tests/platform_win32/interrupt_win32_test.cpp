// The console interrupt handler, through a child program on a console of its own (so that its
// Ctrl+C reaches nobody else): the first Ctrl+C only sets the flag, the second is passed on to
// the handlers after it, which end the process as usual. (Wine sends no Ctrl+Break.)
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/windows_api.h"

namespace {

std::wstring Sibling(const std::wstring& name) {
    wchar_t self[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring path(self, length);
    const size_t slash = path.find_last_of(L"\\/");
    return (slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1)) + name;
}

// Runs the child and answers its exit code (~0u when it did not run or end).
DWORD RunChild() {
    std::wstring command = L"\"" + Sibling(L"vw_interrupt_child_win32.exe") + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE,
                        nullptr, nullptr, &startup, &process))
        return ~0u;
    CloseHandle(process.hThread);
    DWORD code = ~0u;
    if (WaitForSingleObject(process.hProcess, 120000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    else
        TerminateProcess(process.hProcess, 0);
    CloseHandle(process.hProcess);
    return code;
}

TEST(InterruptWin32, TheFirstCtrlCSetsTheFlagAndTheSecondIsPassedOn) {
    // Otherwise the child's own answer says where it stopped (interrupt_child.cpp): 4 the
    // first event was not taken, 5 the second was not passed on, 6 the first was passed on.
    EXPECT_EQ(RunChild(), 0u);
}

}  // namespace
