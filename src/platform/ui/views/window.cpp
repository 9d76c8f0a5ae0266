#include "platform/ui/views/window.h"

#include <algorithm>

#include "platform/ui/core/commands.h"
#include "platform/ui/views/frame.h"
#include "platform/ui/core/keys.h"

namespace ui {

Window::Window(const Rect& bounds, std::string title, int number, SchemeKind scheme)
    : Group(bounds), title_(std::move(title)), number_(number), scheme_(scheme), unzoomed_(bounds) {
    setOptions(of::kSelectable | of::kTopSelect);
    insert(std::make_unique<Frame>(*this));
}

void Window::sizeLimits(Point& min, Point& max) const {
    View::sizeLimits(min, max);
    min = kMinimumSize;
}

void Window::calcBounds(Rect& bounds, Point delta) const {
    Point ownerSize = owner() ? owner()->size() : size();
    if (bounds == Rect({0, 0}, ownerSize - delta)) {
        bounds = Rect({0, 0}, ownerSize);
        return;
    }
    int x = std::clamp(bounds.a.x, 0, std::max(0, ownerSize.x - bounds.width()));
    int y = std::clamp(bounds.a.y, 0, std::max(0, ownerSize.y - bounds.height()));
    bounds = bounds.moved(x - bounds.a.x, y - bounds.a.y);
}

bool Window::zoomed() const {
    return owner() && bounds() == owner()->extent();
}

void Window::place(Rect r) {
    Point min, max;
    sizeLimits(min, max);
    int w = std::clamp(r.width(), min.x, std::max(min.x, max.x));
    int h = std::clamp(r.height(), min.y, std::max(min.y, max.y));
    Point ownerSize = owner() ? owner()->size() : Point{w, h};
    int x = std::clamp(r.a.x, 0, std::max(0, ownerSize.x - w));
    int y = std::clamp(r.a.y, 0, std::max(0, ownerSize.y - h));
    locate(Rect(x, y, x + w, y + h));
}

void Window::resizeTo(Point newSize) {
    if (owner()) {
        Point room = owner()->size() - origin();
        newSize = {std::min(newSize.x, room.x), std::min(newSize.y, room.y)};
    }
    place(Rect(origin(), origin() + newSize));
}

void Window::close() {
    if (state(sf::kModal)) {
        putEvent(Event::Command(cm::kCancel));
    } else if (owner() && valid(cm::kClose)) {
        owner()->destroy(this);
    }
}

void Window::zoom() {
    if (!owner()) return;
    if (zoomed()) {
        place(unzoomed_);
    } else {
        unzoomed_ = bounds();
        locate(owner()->extent());
    }
}

bool Window::handleSizingKey(const Event& event) {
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
            place(sizingStart_);
            sizing_ = false;
            return true;
        default:
            return false;
    }
    if (event.shift && (flags_ & wf::kGrow))
        resizeTo(size() + step);
    else if (!event.shift && (flags_ & wf::kMove))
        place(bounds().moved(step.x, step.y));
    return true;
}

void Window::handleEvent(Event& event) {
    if (sizing_ && event.what == EventType::kKeyDown) {
        handleSizingKey(event);
        clearEvent(event);
        return;
    }
    Group::handleEvent(event);
    switch (event.what) {
        case EventType::kCommand:
            if (event.info && event.info != this) break;
            if (event.command == cm::kClose && (flags_ & wf::kClose)) {
                clearEvent(event);
                close();  // may dispose of this window: nothing may follow
                return;
            }
            if (event.command == cm::kZoom && (flags_ & wf::kZoom)) {
                clearEvent(event);
                zoom();
            }
            break;
        case EventType::kKeyDown:
            if (event.keyCode == keys::kTab || event.keyCode == keys::kShiftTab) {
                selectNext(event.keyCode == keys::kTab);
                clearEvent(event);
            } else if (event.keyCode == keys::kCtrlF5 && (flags_ & (wf::kMove | wf::kGrow))) {
                sizing_ = true;
                sizingStart_ = bounds();
                clearEvent(event);
            }
            break;
        case EventType::kBroadcast:
            if (event.command == cm::kSelectWindowNum && number_ != kNoNumber &&
                *static_cast<const int*>(event.info) == number_) {
                select();
                clearEvent(event);
            }
            break;
        default:
            break;
    }
}

}  // namespace ui
