/*
 * Hosts the practice table in a window: messages become calls on the table, and the table's
 * picture is painted back. Create registers the class, makes the window and starts the timer; Run
 * then pumps messages until the window is destroyed. Procedure finds the object through the
 * window's user data and passes each message to Handle. Input handlers do not draw but invalidate
 * the window, and the WM_PAINT that follows renders the table at the current client size. The
 * table's clock moves only through Tick, which counts from the moment Create was called.
 */
#include "table/win32/table_window.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/win32/wide_text.h"

namespace vw::table::win32 {
namespace {

constexpr UINT_PTR kTimerId = 1;
constexpr UINT kTickMs = 250;

// Call this straight after the failure, before another system call can replace the thread's last
// error.
std::string LastErrorText(const char* call) {
    return std::string(call) + " failed (error " + std::to_string(GetLastError()) + ")";
}

}  // namespace

TableWindow::TableWindow(PracticeTable& table) : table_(table) {}

TableWindow::~TableWindow() {
    // A window the user has closed is already null here, because WM_DESTROY clears the handle.
    if (window_ != nullptr)
        DestroyWindow(window_);
}

bool TableWindow::Create(std::string* error) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &TableWindow::Procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = kTableWindowClass;
    // A class left registered by an earlier window in this process is accepted and used again.
    if (RegisterClassExW(&wc) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        *error = LastErrorText("RegisterClassExW");
        return false;
    }
    started_ = GetTickCount64();
    window_ = CreateWindowExW(0, kTableWindowClass,
                              platform::win32::WideFromUtf8(kTableWindowTitle).c_str(),
                              WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, kTableWindowWidth,
                              kTableWindowHeight, nullptr, nullptr, instance, this);
    if (window_ == nullptr) {
        *error = LastErrorText("CreateWindowExW");
        return false;
    }
    // The clock ticks four times a card while cards turn one by one.
    const int32_t dealMs = table_.GetGame().Options().dealMs;
    // With dealMs 300 the timer runs every 75 ms; 8 would give 2 and is raised to 5, and 2000
    // would give 500 and is cut to 250.
    SetTimer(window_, kTimerId,
             dealMs > 0 ? static_cast<UINT>(std::clamp(dealMs / 4, 5, 250)) : kTickMs, nullptr);
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    return true;
}

int TableWindow::Run() {
    MSG message{};
    // GetMessageW returns 0 for WM_QUIT and -1 on an error, so the comparison with 0 ends the loop
    // in both cases.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

LRESULT CALLBACK TableWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<TableWindow*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        // Stored here because Handle already uses window_ for messages that arrive before
        // CreateWindowExW returns.
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TableWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE or after WM_DESTROY find no object and get the default
    // handling.
    if (self == nullptr)
        return DefWindowProcW(window, message, w, l);
    return self->Handle(message, w, l);
}

LRESULT TableWindow::Handle(UINT message, WPARAM w, LPARAM l) {
    // Meaningful for the mouse messages only. The macros keep the sign, which matters while the
    // mouse is captured: a release left of or above the client area has negative coordinates.
    const Point at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:  // the page covers the whole client area
            return 1;
        case WM_LBUTTONDOWN:
            SetFocus(window_);
            SetCapture(window_);  // the release comes here even off the window
            table_.LeftDown(at);
            InvalidateRect(window_, nullptr, FALSE);
            return 0;
        case WM_MOUSEMOVE:
            if (!tracking_) {
                // Asks for WM_MOUSELEAVE once the pointer leaves the client area.
                TRACKMOUSEEVENT track{};
                track.cbSize = sizeof(track);
                track.dwFlags = TME_LEAVE;
                track.hwndTrack = window_;
                // A failed request leaves the flag false, so the next move tries again.
                tracking_ = TrackMouseEvent(&track) != FALSE;
            }
            table_.PointerAt(at);
            if (table_.GetGame().Options().hover)
                InvalidateRect(window_, nullptr, FALSE);
            return 0;
        case WM_MOUSELEAVE:
            // The system drops the request once it has sent this message, so the next move must
            // make a new one.
            tracking_ = false;
            table_.PointerLeft();
            if (table_.GetGame().Options().hover)
                InvalidateRect(window_, nullptr, FALSE);
            return 0;
        case WM_LBUTTONUP:
            ReleaseCapture();
            // Brings the clock up to date first, so the release is not handled at a time up to one
            // timer period old.
            Tick();
            table_.LeftUp(at);
            InvalidateRect(window_, nullptr, FALSE);
            return 0;
        case WM_KEYDOWN:
            if (ZoomKey(w))
                return 0;
            break;
        case WM_TIMER:
            if (w == kTimerId) {
                Tick();
                return 0;
            }
            break;
        case WM_DESTROY:
            KillTimer(window_, kTimerId);
            // Cleared before window_ becomes null, so that later messages such as WM_NCDESTROY
            // bypass Handle, which would pass on a null window.
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            window_ = nullptr;
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, w, l);
}

void TableWindow::Paint() {
    PAINTSTRUCT ps{};
    const HDC dc = BeginPaint(window_, &ps);
    RECT client{};
    GetClientRect(window_, &client);
    // A minimised window has an empty client area. BeginPaint and EndPaint still run, or Windows
    // would keep sending WM_PAINT.
    if (client.right > 0 && client.bottom > 0)
        painter_.Paint(dc, table_.Render(client.right, client.bottom));
    EndPaint(window_, &ps);
}

// Ctrl with 0, plus or minus (main keys or keypad) reach the table as the key records of the
// whole chord, as a browser would see them.
bool TableWindow::ZoomKey(WPARAM virtualKey) {
    // The high bit of the state means the key is down, which makes the value negative.
    if (GetKeyState(VK_CONTROL) >= 0)
        return false;
    // Keypad keys are turned into their main-key codes, so VK_ADD and VK_OEM_PLUS give the table
    // the same chord.
    uint16_t vk = 0;
    switch (virtualKey) {
        case '0':
        case VK_NUMPAD0:
            vk = '0';
            break;
        case VK_OEM_PLUS:
        case VK_ADD:
            vk = VK_OEM_PLUS;
            break;
        case VK_OEM_MINUS:
        case VK_SUBTRACT:
            vk = VK_OEM_MINUS;
            break;
        default:
            return false;
    }
    table_.Key(VK_CONTROL, false);
    table_.Key(vk, false);
    table_.Key(vk, true);
    table_.Key(VK_CONTROL, true);
    InvalidateRect(window_, nullptr, FALSE);
    return true;
}

void TableWindow::Tick() {
    table_.SetTime(static_cast<TickCount>(GetTickCount64() - started_));
    // Every tick asks for a repaint; requests made before the next WM_PAINT merge into one.
    InvalidateRect(window_, nullptr, FALSE);
}

}  // namespace vw::table::win32
