/*
 * Runs the event loop of the views: ExecView takes an event from GetEvent, passes it to the view
 * being run and redraws, until that view has a nonzero end state that it accepts as valid. Runs
 * can nest, and they share quitting_, so a quit in an inner run ends the outer ones as well.
 * Drawing goes to the canvas first, and Flush then shows it on the screen.
 */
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
    // Right and bottom edges are exclusive: at 80 by 25 the desktop has rows 1 to 23 and the
    // status line row 24.
    return {0, 1, size.x, size.y - 1};
}

}  // namespace

Application::Application(Screen& screen, EventSource& events, os::HeapBudget* budget, Menu menu,
                         std::vector<StatusItem> statusItems)
    : Group(Rect({0, 0}, screen.Size())),
      screen_(screen),
      events_(events),
      budget_(budget),
      canvas_(screen.Size()) {
    SetState(sf::kSelected | sf::kFocused, true);
    Point s = Size();
    desktop_ = Insert(std::make_unique<ui::Desktop>(DesktopBounds(s)));
    statusLine_ = Insert(std::make_unique<StatusLine>(StatusLineBounds(s), std::move(statusItems)));
    menuBar_ = Insert(std::make_unique<ui::MenuBar>(MenuBarBounds(s), std::move(menu)));
}

void Application::Run() {
    ExecView(*this);
}

std::uint16_t Application::ExecView(View& view) {
    Group* owner = view.Owner();
    View* previous = owner ? owner->Current() : nullptr;
    if (owner) view.Select();
    view.SetState(sf::kModal, true);
    // Clears an end state left by an earlier run, which would otherwise end this one after its
    // first event.
    view.EndModal(0);
    Redraw();
    std::uint16_t result = 0;
    while (true) {
        if (quitting_) {  // a quit inside a modal run ends every run
            result = &view == this ? cm::kQuit : cm::kCancel;
            break;
        }
        Event event = GetEvent();
        if (event.what == EventType::kNothing) {
            Idle();
            continue;
        }
        view.HandleEvent(event);
        // Tested after the view has handled the event, so a quit command that the view cleared
        // does not count.
        if (&view != this && event.what == EventType::kCommand && event.command == cm::kQuit)
            quitting_ = true;
        if (std::uint16_t end = view.EndState(); end != 0) {
            if (view.Valid(end)) {
                result = end;
                break;
            }
            // The view refused to end, so the end state is reset and the run goes on.
            view.EndModal(0);
        }
        Redraw();
    }
    view.SetState(sf::kModal, false);
    // The earlier current view may have been removed during the run, so it is looked up among the
    // children before it is selected again.
    if (owner && previous && owner->IsChild(previous)) owner->SetCurrent(previous);
    Redraw();
    return result;
}

Event Application::GetEvent() {
    DisposeRetired();
    Event event;
    if (!pending_.empty()) {
        event = pending_.front();
        pending_.pop_front();
    } else {
        event = events_.Next(waitForInput_);
        // After a real event the next call does not wait, so Idle gets its turn as soon as input
        // pauses; only after an empty answer may the source wait.
        waitForInput_ = event.what == EventType::kNothing;
    }
    if (event.what == EventType::kResize) {
        Resize(event.where);
        return {};
    }
    bool statusLineTracks = event.IsMouse() && MouseCapture() == statusLine_;
    // The status line gets keys before the view being run, and can change the event in place.
    if (event.what == EventType::kKeyDown || statusLineTracks ||
        (event.what == EventType::kMouseDown && statusLine_->ContainsMouse(event.where)))
        statusLine_->HandleEvent(event);
    return event;
}

void Application::HandleEvent(Event& event) {
    Group::HandleEvent(event);
    if (event.what == EventType::kKeyDown) {
        if (int number = keys::AltDigit(event.keyCode)) {
            Event selectWindow = Event::Broadcast(cm::kSelectWindowNum, WindowNumber{number});
            desktop_->HandleEvent(selectWindow);
            // The key is used up only if the desktop cleared the broadcast; otherwise it stays
            // unhandled.
            if (selectWindow.what == EventType::kNothing) ClearEvent(event);
        }
    } else if (event.what == EventType::kCommand && event.command == cm::kQuit) {
        EndModal(cm::kQuit);
        ClearEvent(event);
    }
}

void Application::Resize(Point newSize) {
    canvas_.Resize(newSize);
    ChangeBounds(Rect({0, 0}, canvas_.Size()));
    Resized();
    Redraw();
}

void Application::Redraw() {
    Draw();
    Flush();
}

void Application::Flush() {
    screen_.Show(canvas_, CursorPosition());
}

std::optional<Point> Application::CursorPosition() const {
    // Follows the current views down to the innermost; if the application has none, there is no
    // cursor.
    const View* focused = this;
    while (const auto* group = dynamic_cast<const Group*>(focused)) {
        if (!group->Current()) break;
        focused = group->Current();
    }
    if (focused == this || !focused->State(sf::kCursorVisible | sf::kFocused)) return std::nullopt;
    if (!focused->CellExposed(focused->Cursor())) return std::nullopt;
    return focused->MakeGlobal(focused->Cursor());
}

}  // namespace ui
