// vw_test_window_win32: a plain Win32 window with a known title, class and four solid
// quadrants, for the Win32 desktop tests. It writes what happens to it, one line each, to the
// log file:
//   ready <hwnd> <x> <y> <width> <height> <frame-left> <frame-right> <frame-top> <frame-bottom>
//   press <button> <x> <y> / release <button> <x> <y>   (client coordinates; 1 left, 2 middle,
//                                                         3 right, as the system reports them)
//   key <virtual key, hex> <ctrl 0|1> / keyup <virtual key, hex> <ctrl 0|1>
// The geometry places the client area (not the frame) at X, Y.
// Usage: vw_test_window_win32 TITLE CLASS WIDTHxHEIGHT+X+Y LOGFILE RRGGBB RRGGBB RRGGBB RRGGBB
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

std::FILE* gLog = nullptr;
COLORREF gColours[4];
bool gReady = false;

void Log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(gLog, format, args);
    va_end(args);
    std::fflush(gLog);
}

void LogButton(const char* what, int button, LPARAM lParam) {
    Log("%s %d %d %d\n", what, button, static_cast<int>(static_cast<short>(LOWORD(lParam))),
        static_cast<int>(static_cast<short>(HIWORD(lParam))));
}

int Ctrl() {
    return GetKeyState(VK_CONTROL) < 0 ? 1 : 0;
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    const int hw = client.right / 2, hh = client.bottom / 2;
    const RECT quadrants[4] = {{0, 0, hw, hh},
                               {hw, 0, client.right, hh},
                               {0, hh, hw, client.bottom},
                               {hw, hh, client.right, client.bottom}};
    for (int i = 0; i < 4; ++i) {
        HBRUSH brush = CreateSolidBrush(gColours[i]);
        FillRect(dc, &quadrants[i], brush);
        DeleteObject(brush);
    }
    EndPaint(hwnd, &ps);
    GdiFlush();
    if (!gReady) {
        gReady = true;
        RECT outer;
        GetWindowRect(hwnd, &outer);
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        Log("ready %llu %ld %ld %ld %ld %ld %ld %ld %ld\n",
            static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hwnd)), origin.x, origin.y,
            client.right, client.bottom, origin.x - outer.left,
            outer.right - (origin.x + client.right), origin.y - outer.top,
            outer.bottom - (origin.y + client.bottom));
    }
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint(hwnd);
            return 0;
        case WM_LBUTTONDOWN:
            LogButton("press", 1, lParam);
            return 0;
        case WM_LBUTTONUP:
            LogButton("release", 1, lParam);
            return 0;
        case WM_MBUTTONDOWN:
            LogButton("press", 2, lParam);
            return 0;
        case WM_MBUTTONUP:
            LogButton("release", 2, lParam);
            return 0;
        case WM_RBUTTONDOWN:
            LogButton("press", 3, lParam);
            return 0;
        case WM_RBUTTONUP:
            LogButton("release", 3, lParam);
            return 0;
        case WM_KEYDOWN:
            Log("key %02X %d\n", static_cast<unsigned>(wParam), Ctrl());
            return 0;
        case WM_KEYUP:
            Log("keyup %02X %d\n", static_cast<unsigned>(wParam), Ctrl());
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

COLORREF Colour(const wchar_t* hex) {
    const unsigned long rgb = std::wcstoul(hex, nullptr, 16);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

int main() {
    // The arguments in UTF-8, whatever the code page: from the wide command line.
    int argc = 0;
    wchar_t** wargv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (wargv == nullptr || argc != 9) {
        std::fprintf(stderr, "usage: vw_test_window_win32 TITLE CLASS WxH+X+Y LOG C1 C2 C3 C4\n");
        return 2;
    }
    const std::wstring title = wargv[1], className = wargv[2];
    int width = 0, height = 0, x = 0, y = 0;
    if (std::swscanf(wargv[3], L"%dx%d+%d+%d", &width, &height, &x, &y) != 4)
        return 2;
    gLog = _wfopen(wargv[4], L"w");
    if (gLog == nullptr)
        return 1;
    for (int i = 0; i < 4; ++i)
        gColours[i] = Colour(wargv[5 + i]);

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = className.c_str();
    if (!RegisterClassExW(&wc))
        return 1;
    const DWORD style = WS_OVERLAPPEDWINDOW;
    RECT outer{x, y, x + width, y + height};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    HWND hwnd = CreateWindowExW(0, className.c_str(), title.c_str(), style, outer.left, outer.top,
                                outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                nullptr, instance, nullptr);
    if (hwnd == nullptr)
        return 1;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    std::fclose(gLog);
    LocalFree(wargv);
    return 0;
}
