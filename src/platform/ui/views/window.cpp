/*
 * Gives a group of views a frame, and lets commands and keys move, resize, zoom and close it.
 * Events normally go to the children first and the window acts on what they leave, but in keyboard
 * sizing mode it takes every key itself. Changes of position and size pass through Place, which
 * keeps the window within its owner, or straight to Locate when zooming. The bounds saved before a
 * zoom or a sizing run are what the way back uses.
 */
#include "platform/ui/views/window.h"

#include <algorithm>

#include "platform/ui/core/commands.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/views/frame.h"

namespace ui {

Window::Window(const Rect& bounds, std::string title, int number, SchemeKind scheme)
    : Group(bounds), title_(std::move(title)), number_(number), scheme_(scheme), unzoomed_(bounds) {
    SetOptions(of::kSelectable | of::kTopSelect);
    SetState(sf::kShadow, true);
    // The group owns the frame; frame_ only serves to recognise it in ChildArea.
    frame_ = Insert(std::make_unique<Frame>(*this));
}

bool Window::OnFrameLine(const Rect& r) const {
    Point s = Size();
    // The view must be one cell thick and lie on an edge: in a window 16 wide, a one-column view
    // at x = 15 qualifies, one at x = 14 doesn't.
    return (r.Width() == 1 && (r.a.x == 0 || r.a.x == s.x - 1)) ||
           (r.Height() == 1 && (r.a.y == 0 || r.a.y == s.y - 1));
}

Rect Window::ChildArea(const View& child) const {
    return &child == frame_ || OnFrameLine(child.Bounds()) ? Extent() : Interior();
}

void Window::SizeLimits(Point& min, Point& max) const {
    View::SizeLimits(min, max);
    // Replaces only the lower limit; the upper one remains the owner's size.
    min = kMinimumSize;
}

void Window::CalcBounds(Rect& bounds, Point delta) const {
    // The owner already has its new size here, so subtracting delta gives the old one. A window
    // that filled 80 x 23 thus fills 80 x 25 after a delta of (0, 2).
    Point ownerSize = Owner() ? Owner()->Size() : Size();
    if (bounds == Rect({0, 0}, ownerSize - delta)) {
        bounds = Rect({0, 0}, ownerSize);
        return;
    }
    // Other windows keep their size and are only pushed back inside, whatever their grow mode: 40
    // columns at x = 50 in an owner of 80 move to x = 40.
    int x = std::clamp(bounds.a.x, 0, std::max(0, ownerSize.x - bounds.Width()));
    int y = std::clamp(bounds.a.y, 0, std::max(0, ownerSize.y - bounds.Height()));
    bounds = bounds.Moved(x - bounds.a.x, y - bounds.a.y);
}

bool Window::Zoomed() const {
    return Owner() && Bounds() == Owner()->Extent();
}

void Window::Place(Rect r) {
    Point min, max;
    SizeLimits(min, max);
    // The size is settled before the position, because the range for the position depends on it.
    int w = std::clamp(r.Width(), min.x, std::max(min.x, max.x));
    int h = std::clamp(r.Height(), min.y, std::max(min.y, max.y));
    Point ownerSize = Owner() ? Owner()->Size() : Point{w, h};
    int x = std::clamp(r.a.x, 0, std::max(0, ownerSize.x - w));
    int y = std::clamp(r.a.y, 0, std::max(0, ownerSize.y - h));
    Locate(Rect(x, y, x + w, y + h));
}

void Window::ResizeTo(Point newSize) {
    if (Owner()) {
        Point room = Owner()->Size() - Origin();
        // Cutting the size at the owner's edge first keeps the corner in place: at x = 50 of 80, a
        // request for 40 columns becomes 30, where Place alone would move the window left. If less
        // than the minimum size is left, Place still moves it.
        newSize = {std::min(newSize.x, room.x), std::min(newSize.y, room.y)};
    }
    Place(Rect(Origin(), Origin() + newSize));
}

void Window::Close() {
    // A modal window isn't destroyed here but queues a cancel command. Any other may refuse
    // through Valid; after Destroy no member may be touched.
    if (State(sf::kModal)) {
        PutEvent(Event::Command(cm::kCancel));
    } else if (Owner() && Valid(cm::kClose)) {
        Owner()->Destroy(this);
    }
}

void Window::Zoom() {
    if (!Owner()) return;
    if (Zoomed()) {
        // Place rather than Locate, since the owner may have shrunk since the bounds were saved.
        Place(unzoomed_);
    } else {
        unzoomed_ = Bounds();
        Locate(Owner()->Extent());
    }
}

bool Window::HandleSizingKey(const Event& event) {
    Point step;
    switch (event.keyCode) {
        case keys::kLeft:
            step = {-1, 0};
            break;
        case keys::kRight:
            step = {1, 0};
            break;
        case keys::kUp:
            step = {0, -1};
            break;
        case keys::kDown:
            step = {0, 1};
            break;
        case keys::kEnter:
            sizing_ = false;
            return true;
        case keys::kEsc:
            Place(sizingStart_);
            sizing_ = false;
            return true;
        default:
            return false;
    }
    // Shift chooses between resizing and moving. If the window's flags forbid the choice, the key
    // counts as handled but changes nothing.
    if (event.shift && (flags_ & wf::kGrow))
        ResizeTo(Size() + step);
    else if (!event.shift && (flags_ & wf::kMove))
        Place(Bounds().Moved(step.x, step.y));
    return true;
}

void Window::HandleEvent(Event& event) {
    // Comes before the group, so no child sees a key during sizing; keys without a meaning there
    // are swallowed too.
    if (sizing_ && event.what == EventType::kKeyDown) {
        HandleSizingKey(event);
        ClearEvent(event);
        return;
    }
    // An event cleared by a child arrives at the switch as kNothing and falls through to the
    // default.
    Group::HandleEvent(event);
    switch (event.what) {
        case EventType::kCommand:
            // A command that carries no window applies to whichever window receives it.
            if (const auto* target = std::get_if<const Window*>(&event.info);
                target && *target != this)
                break;  // for another window
            if (event.command == cm::kClose && (flags_ & wf::kClose)) {
                ClearEvent(event);
                Close();  // may dispose of this window: nothing may follow
                return;
            }
            if (event.command == cm::kZoom && (flags_ & wf::kZoom)) {
                ClearEvent(event);
                Zoom();
            }
            break;
        case EventType::kKeyDown:
            if (event.keyCode == keys::kTab || event.keyCode == keys::kShiftTab) {
                SelectNext(event.keyCode == keys::kTab);
                ClearEvent(event);
            } else if (event.keyCode == keys::kCtrlF5 && (flags_ & (wf::kMove | wf::kGrow))) {
                sizing_ = true;
                // Saved for Esc, which puts the window back to these bounds.
                sizingStart_ = Bounds();
                ClearEvent(event);
            }
            break;
        case EventType::kBroadcast:
            // Windows without a number never answer, even if number 0 is asked for.
            if (event.command != cm::kSelectWindowNum || number_ == kNoNumber) break;
            if (const auto* wanted = std::get_if<WindowNumber>(&event.info);
                wanted && wanted->value == number_) {
                Select();
                ClearEvent(event);
            }
            break;
        default:
            break;
    }
}

}  // namespace ui
