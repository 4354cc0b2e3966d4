/*
 * Keeps a tree of windows in memory and answers queries, captures and input from it. Sibling lists
 * run front to back: hit tests walk them forwards and take the first match, while captures walk
 * them backwards so that nearer windows overwrite farther ones. A button record updates the key
 * state, then on a press the stacking order and foreground, then the log, and only then reaches a
 * content source. Sources may change the desktop while they run, so code that calls them holds
 * shared pointers, works on copied lists and looks windows up again afterwards.
 */
#include "platform/sim/sim_desktop.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

namespace vw::platform::sim {

namespace {

// The inclusive rectangle of a window rectangle whose right and bottom are one past the end.
Rect InclusiveOf(const Rect& r) {
    // A window from 0 to 100 covers pixels 0 to 99. One of zero width, such as 5 to 5, becomes 5
    // to 4, which IsEmptyInclusive reports as empty.
    return Rect{r.left, r.top, r.right - 1, r.bottom - 1};
}

// Puts a window first in a front-to-back list.
void PutFirst(std::vector<WindowId>& list, WindowId w) {
    list.push_back(w);
    // Rotating moves the appended id to the front and keeps the order of the others: {5, 7} with 9
    // becomes {5, 7, 9}, then {9, 5, 7}.
    std::rotate(list.begin(), list.end() - 1, list.end());
}

// Rectangles that don't overlap give a right below the left or a bottom below the top: 0 to 9 with
// 20 to 29 gives 20 to 9. Callers therefore test the result before computing sizes from it.
Rect Intersect(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

bool IsEmptyInclusive(const Rect& r) {
    return r.right < r.left || r.bottom < r.top;
}

// The right and bottom edges lie outside, so of two windows that meet at x = 100 only the
// right-hand one contains that column, and an empty window contains no point.
bool Contains(const Rect& windowRect, Point p) {
    return p.x >= windowRect.left && p.x < windowRect.right && p.y >= windowRect.top &&
           p.y < windowRect.bottom;
}

// The button the window sees for a record: with swapped buttons the left and right records
// (the physical buttons) arrive as the other logical button.
MouseInput::Kind LogicalButton(MouseInput::Kind kind, bool swapped) {
    if (!swapped)
        return kind;
    switch (kind) {
        case MouseInput::Kind::LeftDown:
            return MouseInput::Kind::RightDown;
        case MouseInput::Kind::LeftUp:
            return MouseInput::Kind::RightUp;
        case MouseInput::Kind::RightDown:
            return MouseInput::Kind::LeftDown;
        case MouseInput::Kind::RightUp:
            return MouseInput::Kind::LeftUp;
        // Moves and the middle button have no counterpart to swap with.
        default:
            return kind;
    }
}

}  // namespace

// The cursor starts in the middle, at (640, 512) on the default screen. The clock is not owned and
// must outlive the desktop, because the destructor unregisters from it.
SimDesktop::SimDesktop(Size screen, VirtualClock* clock)
    : screen_(screen), clock_(clock), cursor_{screen.width / 2, screen.height / 2} {
    if (clock_ != nullptr)
        clock_->AddListener(this);
}

SimDesktop::~SimDesktop() {
    if (clock_ != nullptr)
        clock_->RemoveListener(this);
}

// --- arranging ---------------------------------------------------------------------------

SimDesktop::Node& SimDesktop::At(WindowId w) {
    // Throws std::out_of_range for an unknown id, so ids that come from a caller go through Find
    // first.
    return windows_.at(w);
}

// The root window has no entry in the map, so the calls that arrange windows treat its id as
// unknown and return false.
SimDesktop::Node* SimDesktop::Find(WindowId w) {
    auto it = windows_.find(w);
    return it == windows_.end() ? nullptr : &it->second;
}

std::vector<WindowId>& SimDesktop::SiblingsOf(const Node& node) {
    if (node.spec.parent == kNoWindow)
        return topLevels_;
    return At(node.spec.parent).children;
}

WindowId SimDesktop::AddWindow(WindowSpec spec) {
    if (spec.parent != kNoWindow && Find(spec.parent) == nullptr)
        return kNoWindow;
    const WindowId id = nextId_++;
    // Saved now because the spec is moved into the map on the next line.
    const WindowId parent = spec.parent;
    windows_.emplace(id, Node{std::move(spec), {}});
    if (parent == kNoWindow) {
        PutFirst(topLevels_, id);
        // A window added hidden or minimised leaves the foreground where it was.
        if (IsShown(id))
            foreground_ = id;
    } else {
        PutFirst(At(parent).children, id);
    }
    return id;
}

bool SimDesktop::RemoveWindow(WindowId w) {
    Node* node = Find(w);
    if (node == nullptr)
        return false;
    // Each recursive call erases the child from this window's own list, so the loop needs a copy
    // to walk.
    const std::vector<WindowId> children = node->children;
    for (WindowId child : children)
        RemoveWindow(child);
    std::vector<WindowId>& siblings = SiblingsOf(At(w));
    siblings.erase(std::remove(siblings.begin(), siblings.end(), w), siblings.end());
    windows_.erase(w);
    // Done after the erase, so that the removed window can't be picked again.
    RefreshForeground();
    return true;
}

bool SimDesktop::MoveWindow(WindowId w, Point topLeft) {
    Node* node = Find(w);
    if (node == nullptr)
        return false;
    // The whole subtree shifts by one offset, since children are in screen coordinates too: moving
    // a window from left 100 to 130 takes a child at 120 to 150.
    const int32_t dx = topLeft.x - node->spec.rect.left, dy = topLeft.y - node->spec.rect.top;
    std::vector<WindowId> pending{w};
    while (!pending.empty()) {
        Node& n = At(pending.back());
        pending.pop_back();
        n.spec.rect = Rect{n.spec.rect.left + dx, n.spec.rect.top + dy, n.spec.rect.right + dx,
                           n.spec.rect.bottom + dy};
        pending.insert(pending.end(), n.children.begin(), n.children.end());
    }
    return true;
}

// A zero size is accepted and a negative one refused. Children keep their rectangles; Draw clips
// whatever now sticks out of the parent.
bool SimDesktop::ResizeWindow(WindowId w, Size size) {
    Node* node = Find(w);
    if (node == nullptr || size.width < 0 || size.height < 0)
        return false;
    node->spec.rect.right = node->spec.rect.left + size.width;
    node->spec.rect.bottom = node->spec.rect.top + size.height;
    return true;
}

// Changes only the order among siblings. The foreground window stays as it is, so callers that
// activate a window set it themselves.
bool SimDesktop::Raise(WindowId w) {
    Node* node = Find(w);
    if (node == nullptr)
        return false;
    std::vector<WindowId>& siblings = SiblingsOf(At(w));
    siblings.erase(std::remove(siblings.begin(), siblings.end(), w), siblings.end());
    PutFirst(siblings, w);
    return true;
}

bool SimDesktop::Lower(WindowId w) {
    Node* node = Find(w);
    if (node == nullptr)
        return false;
    std::vector<WindowId>& siblings = SiblingsOf(At(w));
    siblings.erase(std::remove(siblings.begin(), siblings.end(), w), siblings.end());
    siblings.push_back(w);
    return true;
}

bool SimDesktop::SetForeground(WindowId w) {
    Node* node = Find(w);
    // A child or a window that isn't shown is refused, which keeps the foreground either a shown
    // top-level window or kNoWindow.
    if (node == nullptr || node->spec.parent != kNoWindow || !IsShown(w))
        return false;
    foreground_ = w;
    return true;
}

bool SimDesktop::SetVisible(WindowId w, bool visible) {
    Node* node = Find(w);
    if (node == nullptr)
        return false;
    node->spec.visible = visible;
    // Hiding the foreground window hands the foreground on, while showing a window can take it
    // only when no window has it.
    RefreshForeground();
    return true;
}

bool SimDesktop::SetMinimised(WindowId w, bool minimised) {
    Node* node = Find(w);
    if (node == nullptr)
        return false;
    node->spec.minimised = minimised;
    RefreshForeground();
    return true;
}

bool SimDesktop::SetTitle(WindowId w, std::string title) {
    Node* node = Find(w);
    if (node == nullptr)
        return false;
    node->spec.title = std::move(title);
    return true;
}

bool SimDesktop::SetContent(WindowId w, std::shared_ptr<ContentSource> content) {
    Node* node = Find(w);
    if (node == nullptr)
        return false;
    node->spec.content = std::move(content);
    return true;
}

// A foreground window that is still shown keeps its place even when others lie in front of it.
// Otherwise the front-most shown top-level window takes over, or kNoWindow when none is shown.
void SimDesktop::RefreshForeground() {
    if (foreground_ != kNoWindow && Find(foreground_) != nullptr && IsShown(foreground_))
        return;
    foreground_ = kNoWindow;
    for (WindowId w : topLevels_) {
        if (IsShown(w)) {
            foreground_ = w;
            return;
        }
    }
}

WindowId SimDesktop::TopLevelOf(WindowId w) {
    for (Node* node = Find(w); node != nullptr; node = Find(node->spec.parent)) {
        if (node->spec.parent == kNoWindow)
            return w;
        w = node->spec.parent;
    }
    return kNoWindow;
}

// Climbs from the window to its top level and stops at the first hidden or minimised one. An
// unknown id gives false because the climb never starts.
bool SimDesktop::IsShown(WindowId w) {
    for (Node* node = Find(w); node != nullptr; node = Find(node->spec.parent)) {
        if (!node->spec.visible || node->spec.minimised)
            return false;
        if (node->spec.parent == kNoWindow)
            return true;
    }
    return false;
}

// --- the user's hands ---------------------------------------------------------------------

void SimDesktop::SetCursor(Point screen) {
    const Rect all = VirtualScreen();
    // The last pixel is one before the right edge, so a width of 1280 at origin 0 allows 0 to
    // 1279. The inner max keeps the upper bound from falling below the lower one on an empty
    // screen, which std::clamp does not permit.
    cursor_.x = std::clamp(screen.x, all.left, std::max(all.right - 1, all.left));
    cursor_.y = std::clamp(screen.y, all.top, std::max(all.bottom - 1, all.top));
}

void SimDesktop::SetKeyState(uint16_t virtualKey, bool down) {
    // Codes past the table are ignored here, and IsKeyDown reports them as up.
    if (virtualKey < keys_.size())
        keys_[virtualKey] = down;
}

// --- window queries -------------------------------------------------------------------------

std::vector<WindowId> SimDesktop::TopLevelWindows() {
    return topLevels_;
}

bool SimDesktop::IsWindow(WindowId w) {
    return w == kRootWindow || Find(w) != nullptr;
}

// Unlike IsShown this ignores the minimised state, so a minimised window still counts as visible.
// A hidden ancestor makes its descendants invisible.
bool SimDesktop::IsVisible(WindowId w) {
    if (w == kRootWindow)
        return true;
    for (Node* node = Find(w); node != nullptr; node = Find(node->spec.parent)) {
        if (!node->spec.visible)
            return false;
        if (node->spec.parent == kNoWindow)
            return true;
    }
    return false;
}

bool SimDesktop::IsMinimised(WindowId w) {
    const Node* node = Find(w);
    return node != nullptr && node->spec.minimised;
}

std::string SimDesktop::Title(WindowId w) {
    const Node* node = Find(w);
    return node == nullptr ? std::string() : node->spec.title;
}

std::string SimDesktop::ClassName(WindowId w) {
    const Node* node = Find(w);
    return node == nullptr ? std::string() : node->spec.className;
}

bool SimDesktop::WindowRect(WindowId w, Rect* out) {
    if (w == kRootWindow) {
        *out = VirtualScreen();
        return true;
    }
    const Node* node = Find(w);
    if (node == nullptr)
        return false;
    *out = node->spec.rect;
    return true;
}

WindowId SimDesktop::Parent(WindowId w) {
    const Node* node = Find(w);
    return node == nullptr ? kNoWindow : node->spec.parent;
}

std::vector<WindowId> SimDesktop::Children(WindowId w) {
    if (w == kRootWindow)
        return topLevels_;
    const Node* node = Find(w);
    return node == nullptr ? std::vector<WindowId>() : node->children;
}

// The caller has already found the point inside `w`. Descending only through children that contain
// the point means a part of a child outside its parent can't be hit, just as Draw doesn't paint
// it.
WindowId SimDesktop::HitTestIn(WindowId w, Point screen) {
    for (WindowId child : At(w).children) {
        const Node& node = At(child);
        if (node.spec.visible && !node.spec.minimised && Contains(node.spec.rect, screen))
            return HitTestIn(child, screen);
    }
    return w;
}

WindowId SimDesktop::HitTest(Point screen) {
    for (WindowId w : topLevels_) {
        if (IsShown(w) && Contains(At(w).spec.rect, screen))
            return HitTestIn(w, screen);
    }
    return kNoWindow;
}

WindowId SimDesktop::WindowAtPoint(Point screen) {
    if (!Contains(VirtualScreen(), screen))
        return kNoWindow;
    const WindowId hit = HitTest(screen);
    // On the screen but over no window is the root window; off the screen is kNoWindow.
    return hit == kNoWindow ? kRootWindow : hit;
}

bool SimDesktop::BringToFront(WindowId w) {
    Node* node = Find(w);
    if (node == nullptr || node->spec.parent != kNoWindow || !node->spec.visible)
        return false;
    // Tested before anything changes, so a refused call leaves the window minimised and the order
    // and foreground untouched.
    if (activationRefused_)
        return false;
    node->spec.minimised = false;
    Raise(w);
    foreground_ = w;
    return true;
}

// An empty argument matches everything, so with both empty the front-most window is returned,
// hidden or not. Among several matches the front-most wins.
WindowId SimDesktop::FindTopLevel(const std::string& className, const std::string& title) {
    for (WindowId w : topLevels_) {
        const Node& node = At(w);
        if ((className.empty() || node.spec.className == className) &&
            (title.empty() || node.spec.title == title))
            return w;
    }
    return kNoWindow;
}

// --- capture ---------------------------------------------------------------------------------

void SimDesktop::Draw(WindowId w, const Rect& clip, const Rect& region, Bitmap& out) {
    const Rect r = At(w).spec.rect;
    const Rect area = Intersect(InclusiveOf(r), clip);
    if (IsEmptyInclusive(area))
        return;
    // A copy of the pointer: rendering may change the desktop under us.
    if (std::shared_ptr<ContentSource> content = At(w).spec.content) {
        const Bitmap& pixels = content->Rendered(Size{r.right - r.left, r.bottom - r.top});
        // Copy the part of the rendering inside `area`; a rendering smaller than the window
        // leaves the rest as it was.
        const int32_t x0 = area.left, x1 = std::min(area.right, r.left + pixels.Width() - 1);
        // When the rendering ends left of the area the width would be negative and turn into a
        // huge byte count, so this test must come before the conversion to size_t.
        if (x1 >= x0) {
            const int32_t y1 = std::min(area.bottom, r.top + pixels.Height() - 1);
            const size_t bytes = static_cast<size_t>(x1 - x0 + 1) * 3;
            for (int32_t y = area.top; y <= y1; ++y) {
                // The same screen pixel has two offsets: from the region's corner in the frame and
                // from the window's corner in the rendering. At x = 120, a region from 100 and a
                // window from 110 give byte 60 and byte 30.
                std::memcpy(out.Row(y - region.top) + static_cast<size_t>(x0 - region.left) * 3,
                            pixels.Row(y - r.top) + static_cast<size_t>(x0 - r.left) * 3, bytes);
            }
        }
    }
    // Looked up again without At, because the rendering may have removed this window.
    const Node* node = Find(w);
    if (node == nullptr)
        return;
    const std::vector<WindowId> children = node->children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const Node* child = Find(*it);
        if (child != nullptr && child->spec.visible && !child->spec.minimised)
            Draw(*it, area, region, out);
    }
}

bool SimDesktop::CaptureScreenInto(const Rect& region, Bitmap* frame) {
    // The region is inclusive, so the frame has one row and column more than the plain
    // differences. A region without pixels leaves the frame empty and counts as a failure.
    frame->Reshape(region.InclusiveWidth(), region.InclusiveHeight());
    if (frame->Empty())
        return false;
    if (captureFails_) {
        // Emptied so that the caller can't take the pixels of an earlier capture for new ones.
        frame->Reshape(0, 0);
        return false;
    }
    Bitmap& out = *frame;
    const Rect all = VirtualScreen();
    const Rect onScreen = Intersect(region, Rect{all.left, all.top, all.right - 1, all.bottom - 1});
    // A reused frame holds the last capture: what lies off the screen is blackened first.
    if (onScreen != region)
        out.Fill(0);
    // A region wholly off the screen is a successful capture, all black.
    if (IsEmptyInclusive(onScreen))
        return true;
    // The desktop colour: one row drawn, then copied.
    const size_t rowBytes = static_cast<size_t>(onScreen.right - onScreen.left + 1) * 3;
    // A region from -10 to 9 on a screen starting at 0 skips 10 pixels, so the desktop colour
    // starts at byte 30 of each row.
    const size_t rowStart = static_cast<size_t>(onScreen.left - region.left) * 3;
    uint8_t* first = out.Row(onScreen.top - region.top) + rowStart;
    for (size_t i = 0; i < rowBytes; i += 3) {
        first[i] = BlueOf(background_);
        first[i + 1] = GreenOf(background_);
        first[i + 2] = RedOf(background_);
    }
    for (int32_t y = onScreen.top + 1; y <= onScreen.bottom; ++y)
        std::memcpy(out.Row(y - region.top) + rowStart, first, rowBytes);
    // Copied because a rendering may add, remove or reorder windows during the loop. IsShown is
    // false for an id that has gone, so such windows are skipped.
    const std::vector<WindowId> stack = topLevels_;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (IsShown(*it))
            Draw(*it, onScreen, region, out);
    }
    return true;
}

// --- input -----------------------------------------------------------------------------------

void SimDesktop::SetLogLimit(size_t limit) {
    logLimit_ = limit;
    if (log_.size() > limit) {
        // With 10 records and a new limit of 4 the first 6 go.
        log_.erase(log_.begin(), log_.end() - static_cast<std::ptrdiff_t>(limit));
    }
    if (limit == 0) {
        log_.shrink_to_fit();
    }
}

void SimDesktop::Append(LogEntry entry) {
    if (logLimit_ == 0) {
        return;
    }
    // Dropping half at a time keeps the cost of a record constant on average.
    if (log_.size() >= logLimit_) {
        // With a limit of 4 a full log keeps its newest 2 and holds 3 after the push. A limit of 1
        // keeps none, which leaves room for the new record.
        log_.erase(log_.begin(), log_.end() - static_cast<std::ptrdiff_t>(logLimit_ / 2));
    }
    // Tick and cursor are stamped here, so callers must move the cursor before they append.
    entry.tick = clock_ != nullptr ? clock_->Ticks() : 0;
    entry.cursor = cursor_;
    log_.push_back(std::move(entry));
}

void SimDesktop::SendMouse(const MouseInput& input) {
    LogEntry entry;
    entry.kind = LogEntry::Kind::Mouse;
    entry.mouse = input;
    if (input.kind == MouseInput::Kind::Move) {
        // Absolute positions are scaled to the screen's size and then shifted by its origin. A
        // move is logged without a target and is not passed to a content source.
        SetCursor(Point{origin_.x + AbsoluteToPixel(input.dx, screen_.width),
                        origin_.y + AbsoluteToPixel(input.dy, screen_.height)});
        Append(std::move(entry));
        return;
    }

    bool down = false;
    switch (input.kind) {
        case MouseInput::Kind::LeftDown:
            down = true;
            [[fallthrough]];
        case MouseInput::Kind::LeftUp:
            // The key state follows the button named in the record, as does the log. Swapping
            // applies only to what the content source is told.
            SetKeyState(kVkLeftButton, down);
            break;
        case MouseInput::Kind::RightDown:
            down = true;
            [[fallthrough]];
        case MouseInput::Kind::RightUp:
            SetKeyState(kVkRightButton, down);
            break;
        case MouseInput::Kind::MiddleDown:
            down = true;
            [[fallthrough]];
        case MouseInput::Kind::MiddleUp:
            SetKeyState(kVkMiddleButton, down);
            break;
        case MouseInput::Kind::Move:
            break;
    }

    // A button going down activates the window under the cursor, as on a real desktop.
    WindowId target = HitTest(cursor_);
    if (down && target != kNoWindow) {
        const WindowId top = TopLevelOf(target);
        // Only the top-level window comes forward; the order of its children stays. Refused
        // activation doesn't apply to clicks.
        Raise(top);
        foreground_ = top;
    }
    // The nearest window (itself or an ancestor) that draws something receives the button.
    while (target != kNoWindow && At(target).spec.content == nullptr)
        target = At(target).spec.parent;

    std::shared_ptr<ContentSource> content;
    Point local;
    if (target != kNoWindow) {
        content = At(target).spec.content;
        // Relative to the receiving window, which may be an ancestor of the one hit: a cursor at
        // (130, 70) over a receiver at (100, 50) gives (30, 20).
        local = Point{cursor_.x - At(target).spec.rect.left, cursor_.y - At(target).spec.rect.top};
        entry.target = target;
    }
    // Logged before delivery, so that records sent by the handler itself come after this one. The
    // shared pointer keeps the source alive if the handler removes its window.
    Append(std::move(entry));
    if (content)
        content->OnMouseButton(LogicalButton(input.kind, buttonsSwapped_), local);
}

void SimDesktop::SendKey(const KeyInput& input) {
    // The state changes even when no window takes the key.
    SetKeyState(input.virtualKey, !input.up);
    LogEntry entry;
    entry.kind = LogEntry::Kind::Key;
    entry.key = input;
    std::shared_ptr<ContentSource> content;
    // Keys go to the foreground window's own source. They aren't passed on to its children, and
    // without a source the record is logged with no target.
    if (const Node* node = Find(foreground_); node != nullptr && node->spec.content) {
        content = node->spec.content;
        entry.target = foreground_;
    }
    Append(std::move(entry));
    if (content)
        content->OnKey(input);
}

bool SimDesktop::IsKeyDown(uint16_t virtualKey) {
    return virtualKey < keys_.size() && keys_[virtualKey];
}

void SimDesktop::MessageBox(const std::string& text, const std::string& caption) {
    LogEntry entry;
    entry.kind = LogEntry::Kind::MessageBox;
    entry.text = text;
    entry.caption = caption;
    Append(std::move(entry));
}

void SimDesktop::OnTime(TickCount now) {
    // In the order the windows were made, so that a run is the same every time.
    std::vector<WindowId> ids;
    for (const auto& entry : windows_)
        ids.push_back(entry.first);
    // The map has no useful order, but ids are handed out in rising order, so sorting them gives
    // the order of creation.
    std::sort(ids.begin(), ids.end());
    std::vector<std::shared_ptr<ContentSource>> sources;
    for (WindowId id : ids) {
        const auto& content = windows_.at(id).spec.content;
        // A source shared by several windows is told once per change of time, at the place of its
        // oldest window.
        if (content && std::find(sources.begin(), sources.end(), content) == sources.end())
            sources.push_back(content);
    }
    // All sources are gathered before the first is told, so a handler may add or remove windows
    // without disturbing this loop.
    for (const auto& source : sources)
        source->OnTime(now);
}

}  // namespace vw::platform::sim
