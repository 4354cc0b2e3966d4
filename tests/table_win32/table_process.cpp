/*
 * Runs the table program as a child process and gives tests a way to watch and click it. Start
 * sends the child's output to a temporary file, which Output reads back and the destructor
 * removes. The process handle kept from Start drives the waits for the window and for the exit, so
 * those calls need a successful Start first. The free functions work on a window handle instead:
 * one copies the client area into a Bitmap, one counts differing pixels, and one sends a real
 * mouse click.
 */
#include "table_process.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/input.h"
#include "platform/win32/wide_text.h"
#include "table/practice_table.h"
#include "table/win32/table_window.h"

namespace vw::table::test {
namespace {

// The program's path as the build wrote it: a Unix path when cross-compiled, which Wine
// reaches through its Z: drive.
std::wstring ProgramPath() {
    // For example, /build/table.exe becomes Z:\build\table.exe; a path that does not begin with a
    // slash is returned unchanged.
    std::wstring path = platform::win32::WideFromUtf8(VW_VELLOWAY_TABLE);
    if (!path.empty() && path[0] == L'/') {
        std::replace(path.begin(), path.end(), L'/', L'\\');
        path = L"Z:" + path;
    }
    return path;
}

std::wstring Quoted(const std::wstring& word) {
    if (!word.empty() && word.find_first_of(L" \t\"") == std::wstring::npos)
        return word;
    // Quotes keep a word with spaces together as one argument, and an empty word becomes a pair of
    // quotes, as it would otherwise vanish from the command line.
    return L"\"" + word + L"\"";
}

// Passed through the LPARAM of EnumWindows: the process id goes in and the matching window comes
// out.
struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK TakeTableWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t cls[64] = {};
    GetClassNameW(window, cls, 64);
    if (owner == search->processId && IsWindowVisible(window) &&
        std::wstring(cls) == win32::kTableWindowClass) {
        // Returning FALSE stops the enumeration at the first match. A window that is not visible
        // yet is passed over, and a later round of WaitForWindow can pick it up.
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

TableProcess::~TableProcess() {
    if (process_.hProcess != nullptr) {
        // A zero timeout only asks whether the child is still running. TerminateProcess does not
        // wait for the end, so the second wait gives the child time to let go of its output file
        // before that is removed.
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_.hProcess, 99);
            WaitForSingleObject(process_.hProcess, 5000);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    std::error_code ec;
    std::filesystem::remove(outputFile_, ec);
}

bool TableProcess::Start(const std::vector<std::string>& args, std::string* error) {
    // The counter gives each start in this test process its own output file; TempPath adds the
    // process id to keep parallel test processes apart.
    static int started = 0;
    outputFile_ = TempPath(L"table-output-" + std::to_wstring(++started) + L".txt");
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    // The handle must be inheritable for the child to write through it, and FILE_SHARE_READ lets
    // Output open the file while the child still runs.
    const HANDLE out = CreateFileW(outputFile_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        *error = "cannot make the output file";
        return false;
    }
    std::wstring line = Quoted(ProgramPath());
    for (const std::string& a : args)
        line += L" " + Quoted(platform::win32::WideFromUtf8(a));
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = out;
    // CreateProcessW may write into the command line, so it gets the string's own buffer. With no
    // application name given, the program is taken from the first word of that line.
    const BOOL ok = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                   nullptr, &startup, &process_);
    CloseHandle(out);
    if (!ok) {
        *error = "CreateProcessW failed (error " + std::to_string(GetLastError()) + ")";
        // A null process handle tells the destructor that there is nothing to end or close.
        process_ = {};
        return false;
    }
    return true;
}

HWND TableProcess::WaitForWindow(DWORD timeoutMs) const {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    do {
        WindowSearch search{process_.dwProcessId, nullptr};
        EnumWindows(&TakeTableWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr)
            return search.found;
        // This wait is also the 50 ms pause between searches, and it ends the search early when
        // the program exits without showing a window.
        if (WaitForSingleObject(process_.hProcess, 50) == WAIT_OBJECT_0)
            return nullptr;
    } while (GetTickCount64() < end);
    return nullptr;
}

bool TableProcess::WaitForExit(DWORD timeoutMs, DWORD* exitCode) const {
    // On a timeout *exitCode keeps the caller's value.
    if (WaitForSingleObject(process_.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return false;
    return GetExitCodeProcess(process_.hProcess, exitCode) != 0;
}

std::string TableProcess::Output() const {
    std::ifstream in(outputFile_, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

std::filesystem::path TempPath(const std::wstring& name) {
    wchar_t folder[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, folder);
    const std::filesystem::path path =
        std::filesystem::path(folder) /
        (L"vw-" + std::to_wstring(GetCurrentProcessId()) + L"-" + name);
    std::error_code ec;
    // Process ids are reused, so a file left by an earlier run could have this very name.
    std::filesystem::remove(path, ec);
    return path;
}

Bitmap CaptureClient(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    const int32_t w = client.right;
    const int32_t h = client.bottom;
    // A minimised window has an empty client area; the answer is then an empty Bitmap.
    if (w <= 0 || h <= 0)
        return {};
    const HDC screen = GetDC(window);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    // A negative height makes the rows run from the top down, in the order they are copied below.
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    Bitmap out;
    if (dib != nullptr) {
        const HGDIOBJ old = SelectObject(memory, dib);
        if (BitBlt(memory, 0, 0, w, h, screen, 0, 0, SRCCOPY)) {
            // GDI may batch its drawing, so the copy must be finished before the pixels are read
            // straight from memory.
            GdiFlush();
            out = Bitmap(w, h);
            // DIB rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes of
            // pixels and a stride of 16.
            const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~static_cast<size_t>(3);
            for (int32_t y = 0; y < h; ++y)
                std::copy_n(static_cast<const uint8_t*>(bits) + stride * static_cast<size_t>(y),
                            static_cast<size_t>(w) * 3, out.Row(y));
        }
        // A bitmap cannot be deleted properly while it is selected into a device context, so the
        // old one goes back first.
        SelectObject(memory, old);
        DeleteObject(dib);
    }
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return out;
}

int64_t DifferentPixels(const Bitmap& a, const Bitmap& b) {
    // An empty capture against a 100 x 50 picture counts as 5000, so a failed capture never passes
    // for a match.
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return static_cast<int64_t>(std::max(a.Width(), b.Width())) *
               std::max(a.Height(), b.Height());
    int64_t n = 0;
    for (int32_t y = 0; y < a.Height(); ++y)
        for (int32_t x = 0; x < a.Width(); ++x)
            n += a.At(x, y) != b.At(x, y) ? 1 : 0;
    return n;
}

bool ClickClient(HWND window, Point client) {
    SetForegroundWindow(window);
    BringWindowToTop(window);
    POINT p{client.x, client.y};
    ClientToScreen(window, &p);
    // The pointer is put there first and the press waits until it is, so a busy machine
    // cannot deliver the press before the move.
    SetCursorPos(p.x, p.y);
    const ULONGLONG end = GetTickCount64() + 5000;
    POINT now{};
    // Both conditions are checked again in every round, and on a timeout no button event has been
    // sent.
    while (GetForegroundWindow() != window ||
           !(GetCursorPos(&now) && now.x == p.x && now.y == p.y)) {
        if (GetTickCount64() > end)
            return false;
        Sleep(20);
    }
    INPUT input[3] = {};
    for (INPUT& i : input)
        i.type = INPUT_MOUSE;
    // Absolute mouse input uses a scale across the primary screen instead of pixels, hence the
    // conversion.
    input[0].mi.dx = platform::PixelToAbsolute(p.x, GetSystemMetrics(SM_CXSCREEN));
    input[0].mi.dy = platform::PixelToAbsolute(p.y, GetSystemMetrics(SM_CYSCREEN));
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    // SendInput returns how many events it inserted; fewer than three means the click was not sent
    // whole.
    return SendInput(3, input, sizeof(INPUT)) == 3;
}

}  // namespace vw::table::test
