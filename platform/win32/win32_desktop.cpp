#include "platform/win32/win32_desktop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include "platform/win32/dib_capture.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace vw::platform::win32 {

namespace {

constexpr int kMaxTitleChars = 16384;  // characters read from a title
constexpr int kMaxClassChars = 256;    // the longest class name the system allows
constexpr int kMaxChildren = 1 << 16;  // children read from one window
constexpr auto kActivationTimeout = std::chrono::milliseconds(1000);
constexpr auto kInputSettleTimeout = std::chrono::milliseconds(100);
// A move is done once the cursor has stayed on its pixel this long (within kMoveTimeout):
// under Wine, the window that took the last clicks can put the cursor back where they were a
// moment after the move showed, until the move reaches the X server.
constexpr auto kMoveStableTime = std::chrono::milliseconds(20);
constexpr auto kMoveTimeout = std::chrono::milliseconds(400);

// Keys whose records need the extended flag, or the system sends the numeric pad's twin.
bool IsExtendedKey(uint16_t vk) {
    switch (vk) {
        case VK_PRIOR:
        case VK_NEXT:
        case VK_END:
        case VK_HOME:
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
        case VK_INSERT:
        case VK_DELETE:
        case VK_LWIN:
        case VK_RWIN:
        case VK_APPS:
        case VK_DIVIDE:
        case VK_NUMLOCK:
        case VK_RCONTROL:
        case VK_RMENU:
            return true;
        default:
            return false;
    }
}

// The absolute unit SendInput turns into the pixel: the system takes (unit * extent) / 65536,
// so the smallest unit at or above pixel * 65536 / extent lands on the pixel itself.
LONG SystemAbsolute(int32_t pixel, int32_t extent) {
    if (extent <= 1)
        return 0;
    const int64_t unit = (static_cast<int64_t>(pixel) * 65536 + extent - 1) / extent;
    return static_cast<LONG>(std::clamp<int64_t>(unit, 0, 65535));
}

// Per-monitor DPI awareness where the system has it, else system awareness: without either,
// a scaled display would report and capture stretched, not real, pixels.
void BecomeDpiAware() {
    using SetContext = BOOL(WINAPI*)(HANDLE);
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const FARPROC proc =
        user32 != nullptr ? GetProcAddress(user32, "SetProcessDpiAwarenessContext") : nullptr;
    if (proc != nullptr) {
        const auto setContext = reinterpret_cast<SetContext>(reinterpret_cast<void (*)()>(proc));
        const auto perMonitorV2 = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-4));
        if (setContext(perMonitorV2))
            return;
    }
    SetProcessDPIAware();
}

bool IsOwnWindow(HWND hwnd) {
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    return process == GetCurrentProcessId() || hwnd == GetConsoleWindow();
}

BOOL CALLBACK CollectTopLevel(HWND hwnd, LPARAM list) {
    if (!IsOwnWindow(hwnd))
        reinterpret_cast<std::vector<WindowId>*>(list)->push_back(ToWindowId(hwnd));
    return TRUE;
}

bool IsTopLevel(HWND hwnd) {
    return ::IsWindow(hwnd) && hwnd != GetDesktopWindow() && GetAncestor(hwnd, GA_ROOT) == hwnd;
}

// Whether the window's own thread has taken the activation (keys go to it from then on).
bool IsActiveInItsThread(HWND hwnd) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = GetWindowThreadProcessId(hwnd, nullptr);
    return thread != 0 && GetGUIThreadInfo(thread, &info) && info.hwndActive == hwnd;
}

POINT Cursor() {
    POINT p{0, 0};
    GetCursorPos(&p);
    return p;
}

bool Down(int vk) {
    return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

// Synthetic input is handled a moment after SendInput returns: wait, bounded, until its
// effect shows, so that the next query sees the state the record made.
template <typename Done>
void Settle(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + kInputSettleTimeout;
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
}

// Waits, bounded, until the cursor has been on the pixel for kMoveStableTime.
void SettleMove(POINT p) {
    const auto start = std::chrono::steady_clock::now();
    auto since = start;
    bool there = false;
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        const POINT at = Cursor();
        const bool nowThere = at.x == p.x && at.y == p.y;
        if (nowThere && !there)
            since = now;
        there = nowThere;
        if ((there && now - since >= kMoveStableTime) || now - start >= kMoveTimeout)
            return;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

}  // namespace

struct Win32Desktop::State {
    DibCapture capture;
    HWND captureSource = nullptr;  // the screen when null
    MessageBoxHandler messageBox;
    bool moved = false;  // a move was sent; `target` is its pixel
    POINT target{0, 0};
};

std::unique_ptr<Win32Desktop> Win32Desktop::Open(std::string* error) {
    if (GetDesktopWindow() == nullptr || GetSystemMetrics(SM_CXSCREEN) <= 0 ||
        GetSystemMetrics(SM_CYSCREEN) <= 0) {
        if (error)
            *error = "no interactive desktop: this session has no screen to work on";
        return nullptr;
    }
    BecomeDpiAware();
    return std::unique_ptr<Win32Desktop>(new Win32Desktop(std::make_unique<State>()));
}

Win32Desktop::Win32Desktop(std::unique_ptr<State> state) : s_(std::move(state)) {}
Win32Desktop::~Win32Desktop() = default;

void Win32Desktop::SetMessageBoxHandler(MessageBoxHandler handler) {
    s_->messageBox = std::move(handler);
}

// --- windows -----------------------------------------------------------------------------

std::vector<WindowId> Win32Desktop::TopLevelWindows() {
    std::vector<WindowId> list;
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&list));
    return list;
}

bool Win32Desktop::IsWindow(WindowId w) {
    return w != kNoWindow && ::IsWindow(ToHwnd(w));
}

bool Win32Desktop::IsVisible(WindowId w) {
    // A minimised window keeps its visible style, as on the other backends.
    return IsWindow(w) && IsWindowVisible(ToHwnd(w));
}

bool Win32Desktop::IsMinimised(WindowId w) {
    return IsWindow(w) && IsIconic(ToHwnd(w));
}

std::string Win32Desktop::Title(WindowId w) {
    if (!IsWindow(w))
        return {};
    const int length = std::min(GetWindowTextLengthW(ToHwnd(w)), kMaxTitleChars);
    if (length <= 0)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int read = GetWindowTextW(ToHwnd(w), text.data(), length + 1);
    text.resize(static_cast<size_t>(std::clamp(read, 0, length)));
    return Utf8FromWide(text);
}

std::string Win32Desktop::ClassName(WindowId w) {
    if (!IsWindow(w))
        return {};
    wchar_t name[kMaxClassChars + 1] = {};
    const int read = GetClassNameW(ToHwnd(w), name, kMaxClassChars + 1);
    return read > 0 ? Utf8FromWide(std::wstring_view(name, static_cast<size_t>(read))) : "";
}

bool Win32Desktop::WindowRect(WindowId w, Rect* out) {
    if (!IsWindow(w))
        return false;
    RECT r{};
    if (!GetWindowRect(ToHwnd(w), &r))
        return false;
    *out = Rect{r.left, r.top, r.right, r.bottom};
    return true;
}

WindowId Win32Desktop::Parent(WindowId w) {
    if (!IsWindow(w))
        return kNoWindow;
    const HWND parent = GetAncestor(ToHwnd(w), GA_PARENT);
    return parent == nullptr || parent == GetDesktopWindow() ? kNoWindow : ToWindowId(parent);
}

std::vector<WindowId> Win32Desktop::Children(WindowId w) {
    if (!IsWindow(w))
        return {};
    if (ToHwnd(w) == GetDesktopWindow())
        return TopLevelWindows();
    std::vector<WindowId> out;
    for (HWND child = GetWindow(ToHwnd(w), GW_CHILD);
         child != nullptr && out.size() < static_cast<size_t>(kMaxChildren);
         child = GetWindow(child, GW_HWNDNEXT))
        out.push_back(ToWindowId(child));
    return out;
}

WindowId Win32Desktop::RootWindow() {
    return ToWindowId(GetDesktopWindow());
}

WindowId Win32Desktop::WindowAtPoint(Point p) {
    const Rect screen = VirtualScreen();
    if (p.x < screen.left || p.y < screen.top || p.x >= screen.right || p.y >= screen.bottom)
        return kNoWindow;
    const HWND at = WindowFromPoint(POINT{p.x, p.y});
    return at == nullptr ? RootWindow() : ToWindowId(at);
}

WindowId Win32Desktop::ForegroundWindow() {
    return ToWindowId(GetForegroundWindow());
}

bool Win32Desktop::BringToFront(WindowId w) {
    const HWND hwnd = ToHwnd(w);
    if (w == kNoWindow || !IsTopLevel(hwnd))
        return false;
    if (IsIconic(hwnd))
        ShowWindowAsync(hwnd, SW_RESTORE);
    SetForegroundWindow(hwnd);
    BringWindowToTop(hwnd);
    // The window's own thread finishes the activation: wait, bounded, until it has.
    const auto deadline = std::chrono::steady_clock::now() + kActivationTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!::IsWindow(hwnd))
            return false;
        if (GetForegroundWindow() == hwnd && !IsIconic(hwnd) && IsActiveInItsThread(hwnd))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

WindowId Win32Desktop::FindTopLevel(const std::string& className, const std::string& title) {
    for (WindowId w : TopLevelWindows()) {
        if ((className.empty() || ClassName(w) == className) &&
            (title.empty() || Title(w) == title))
            return w;
    }
    return kNoWindow;
}

// --- capture -------------------------------------------------------------------------------

bool Win32Desktop::CaptureScreenInto(const Rect& region, Bitmap* frame) {
    frame->Reshape(region.InclusiveWidth(), region.InclusiveHeight());
    if (frame->Empty())
        return false;
    Bitmap& out = *frame;
    // Only the part on the virtual screen can be read; the rest is black.
    const Rect screen = VirtualScreen();
    const int32_t x0 = std::max(region.left, screen.left), y0 = std::max(region.top, screen.top);
    const int32_t x1 = std::min(region.right, screen.right - 1);
    const int32_t y1 = std::min(region.bottom, screen.bottom - 1);
    // A reused frame holds the last capture, so anything not read below is blackened first.
    if (x0 != region.left || y0 != region.top || x1 != region.right || y1 != region.bottom)
        out.Fill(0);
    if (x1 < x0 || y1 < y0)
        return true;
    // BitBlt or the section failing (a locked workstation, a secure desktop in front) leaves
    // no picture: the frame is emptied rather than handed out black.
    if (!s_->capture.CopyInto(s_->captureSource, x0, y0, x1 - x0 + 1, y1 - y0 + 1, out,
                              x0 - region.left, y0 - region.top)) {
        out.Reshape(0, 0);
        return false;
    }
    return true;
}

void Win32Desktop::CaptureFromWindow(WindowId w) {
    s_->captureSource = ToHwnd(w);
}

// --- input -----------------------------------------------------------------------------------

void Win32Desktop::SendMouse(const MouseInput& input) {
    // Absolute moves span the virtual screen, every monitor, as capture does.
    const Rect screen = VirtualScreen();
    const int32_t width = screen.right - screen.left, height = screen.bottom - screen.top;
    const auto moveTo = [&](POINT p) {
        INPUT move{};
        move.type = INPUT_MOUSE;
        move.mi.dx = SystemAbsolute(p.x - screen.left, width);
        move.mi.dy = SystemAbsolute(p.y - screen.top, height);
        move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
        return move;
    };
    if (input.kind == MouseInput::Kind::Move) {
        const POINT p{
            screen.left + std::clamp(AbsoluteToPixel(input.dx, width), 0, std::max(width - 1, 0)),
            screen.top + std::clamp(AbsoluteToPixel(input.dy, height), 0, std::max(height - 1, 0))};
        s_->moved = true;
        s_->target = p;
        INPUT move = moveTo(p);
        SendInput(1, &move, sizeof(INPUT));
        SettleMove(p);
        return;
    }
    // The records name physical buttons, as SendInput's flags do: with swapped buttons the
    // system turns a left press into the secondary function itself.
    DWORD flag = 0;
    int vk = VK_LBUTTON;
    bool press = false;
    switch (input.kind) {
        case MouseInput::Kind::LeftDown:
            flag = MOUSEEVENTF_LEFTDOWN, vk = VK_LBUTTON, press = true;
            break;
        case MouseInput::Kind::LeftUp:
            flag = MOUSEEVENTF_LEFTUP, vk = VK_LBUTTON;
            break;
        case MouseInput::Kind::RightDown:
            flag = MOUSEEVENTF_RIGHTDOWN, vk = VK_RBUTTON, press = true;
            break;
        case MouseInput::Kind::RightUp:
            flag = MOUSEEVENTF_RIGHTUP, vk = VK_RBUTTON;
            break;
        case MouseInput::Kind::MiddleDown:
            flag = MOUSEEVENTF_MIDDLEDOWN, vk = VK_MBUTTON, press = true;
            break;
        case MouseInput::Kind::MiddleUp:
            flag = MOUSEEVENTF_MIDDLEUP, vk = VK_MBUTTON;
            break;
        case MouseInput::Kind::Move:
            return;
    }
    INPUT records[2]{};
    UINT count = 0;
    if (s_->moved)
        records[count++] = moveTo(s_->target);
    records[count].type = INPUT_MOUSE;
    records[count].mi.dwFlags = flag;
    ++count;
    SendInput(count, records, sizeof(INPUT));
    Settle([&] { return Down(vk) == press; });
}

void Win32Desktop::SendKey(const KeyInput& input) {
    if (input.virtualKey == 0 || input.virtualKey > 0xFE)
        return;
    INPUT key{};
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = input.virtualKey;
    // Programs that read scan codes (browsers among them) get the key's own.
    key.ki.wScan = static_cast<WORD>(MapVirtualKeyW(input.virtualKey, MAPVK_VK_TO_VSC));
    key.ki.dwFlags = (input.up ? KEYEVENTF_KEYUP : 0) |
                     (IsExtendedKey(input.virtualKey) ? KEYEVENTF_EXTENDEDKEY : 0);
    SendInput(1, &key, sizeof(INPUT));
    Settle([&] { return Down(input.virtualKey) == !input.up; });
}

Point Win32Desktop::CursorPos() {
    const POINT p = Cursor();
    return Point{p.x, p.y};
}

bool Win32Desktop::IsKeyDown(uint16_t virtualKey) {
    // GetAsyncKeyState reports the physical buttons, whatever their mapping, like the records.
    return virtualKey != 0 && virtualKey <= 0xFE && Down(virtualKey);
}

bool Win32Desktop::ButtonsSwapped() {
    return GetSystemMetrics(SM_SWAPBUTTON) != 0;
}

Size Win32Desktop::PrimaryScreenSize() {
    return Size{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

Rect Win32Desktop::VirtualScreen() {
    const int32_t left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int32_t top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return Rect{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

Dpi Win32Desktop::DotsPerInch() {
    HDC screen = GetDC(nullptr);
    if (screen == nullptr)
        return Dpi{};
    const Dpi dpi{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
    ReleaseDC(nullptr, screen);
    return dpi.horizontal > 0 && dpi.vertical > 0 ? dpi : Dpi{};
}

void Win32Desktop::MessageBox(const std::string& text, const std::string& caption) {
    if (s_->messageBox) {
        s_->messageBox(text, caption);
        return;
    }
    MessageBoxW(nullptr, WideFromUtf8(text).c_str(), WideFromUtf8(caption).c_str(),
                MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
}

}  // namespace vw::platform::win32
