#include "platform/ui/views/application.h"

#include "platform/ui/core/commands.h"
#include "platform/ui/core/keys.h"

namespace ui {
namespace {

// On a screen of fewer than three rows these overlap or turn negative; growing the screen
// again restores them.
Rect MenuBarBounds(Point size) {
    return {0, 0, size.x, 1};
}
Rect StatusLineBounds(Point size) {
    return {0, size.y - 1, size.x, size.y};
}
Rect DesktopBounds(Point size) {
    return {0, 1, size.x, size.y - 1};
}

}  // namespace

Application::Application(Screen& screen, EventSource& events, os::HeapBudget* budget, Menu menu,
                         std::vector<StatusItem> statusItems)
    : Group(Rect({0, 0}, screen.size())),
      screen_(screen),
      events_(events),
      budget_(budget),
      canvas_(screen.size()) {
    setState(sf::kSelected | sf::kFocused, true);
    Point s = size();
    desktop_ = insert(std::make_unique<Desktop>(DesktopBounds(s)));
    statusLine_ = insert(std::make_unique<StatusLine>(StatusLineBounds(s), std::move(statusItems)));
    menuBar_ = insert(std::make_unique<MenuBar>(MenuBarBounds(s), std::move(menu)));
}

void Application::run() {
    execView(*this);
}

std::uint16_t Application::execView(View& view) {
    Group* owner = view.owner();
    View* previous = owner ? owner->current() : nullptr;
    if (owner) view.select();
    view.setState(sf::kModal, true);
    view.endModal(0);
    redraw();
    std::uint16_t result = 0;
    while (true) {
        if (quitting_) {  // a quit inside a modal run ends every run
            result = &view == this ? cm::kQuit : cm::kCancel;
            break;
        }
        Event event = getEvent();
        if (event.what == EventType::kNothing) {
            idle();
            continue;
        }
        view.handleEvent(event);
        if (&view != this && event.what == EventType::kCommand && event.command == cm::kQuit)
            quitting_ = true;
        if (std::uint16_t end = view.endState(); end != 0) {
            if (view.valid(end)) {
                result = end;
                break;
            }
            view.endModal(0);
        }
        redraw();
    }
    view.setState(sf::kModal, false);
    if (owner && previous && owner->isChild(previous)) owner->setCurrent(previous);
    redraw();
    return result;
}

Event Application::getEvent() {
    disposeRetired();
    Event event;
    if (!pending_.empty()) {
        event = pending_.front();
        pending_.pop_front();
    } else {
        event = events_.next(waitForInput_);
        waitForInput_ = event.what == EventType::kNothing;
    }
    if (event.what == EventType::kResize) {
        resize(event.where);
        return {};
    }
    bool statusLineTracks = event.isMouse() && mouseCapture() == statusLine_;
    if (event.what == EventType::kKeyDown || statusLineTracks ||
        (event.what == EventType::kMouseDown && statusLine_->containsMouse(event.where)))
        statusLine_->handleEvent(event);
    return event;
}

void Application::handleEvent(Event& event) {
    Group::handleEvent(event);
    if (event.what == EventType::kKeyDown) {
        if (int number = keys::AltDigit(event.keyCode)) {
            Event selectWindow = Event::Broadcast(cm::kSelectWindowNum, &number);
            desktop_->handleEvent(selectWindow);
            if (selectWindow.what == EventType::kNothing) clearEvent(event);
        }
    } else if (event.what == EventType::kCommand && event.command == cm::kQuit) {
        endModal(cm::kQuit);
        clearEvent(event);
    }
}

void Application::resize(Point newSize) {
    canvas_.resize(newSize);
    changeBounds(Rect({0, 0}, canvas_.size()));
    resized();
    redraw();
}

void Application::redraw() {
    draw();
    flush();
}

void Application::flush() {
    screen_.show(canvas_, cursorPosition());
}

std::optional<Point> Application::cursorPosition() const {
    const View* focused = this;
    while (const auto* group = dynamic_cast<const Group*>(focused)) {
        if (!group->current()) break;
        focused = group->current();
    }
    if (focused == this || !focused->state(sf::kCursorVisible | sf::kFocused)) return std::nullopt;
    if (!focused->cellExposed(focused->cursor())) return std::nullopt;
    return focused->makeGlobal(focused->cursor());
}

}  // namespace ui
