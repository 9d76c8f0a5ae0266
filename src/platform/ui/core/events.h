#pragma once
// Events: keys, mouse, commands, broadcasts, a resized terminal, or nothing. Mouse
// positions are screen coordinates.
#include <cstdint>
#include <variant>

#include "platform/os/keyboard.h"
#include "platform/ui/core/geometry.h"

namespace ui {

class ScrollBar;
class Window;

// The number of a window, as Alt and a digit select it.
struct WindowNumber {
    int value = 0;
};

// What a command or broadcast refers to: nothing; the window a close or zoom command is
// for (without one, the focused window takes it); the scroll bar whose value changed; the
// number of the window to select.
using EventInfo = std::variant<std::monostate, const Window*, const ScrollBar*, WindowNumber>;

enum class EventType : std::uint8_t {
    kNothing,
    kKeyDown,
    kMouseDown,
    kMouseUp,
    kMouseMove,  // the pointer moved while the button is held
    kMouseWheel,
    kCommand,
    kBroadcast,
    kResize,  // the terminal has a new size
};

struct Event {
    EventType what = EventType::kNothing;
    std::uint16_t keyCode = 0;
    bool shift = false;        // Shift was held with a cursor key
    bool doubleClick = false;  // a press soon after the last one, on the same cell
    Point where;               // mouse position; the new size for kResize
    std::uint16_t command = 0;
    EventInfo info;
    // Notches of the mouse wheel: -1 a notch away from the user (up), +1 towards (down).
    std::int8_t wheel = 0;

    std::uint8_t CharCode() const { return os::KeyCharacter(keyCode); }
    bool IsMouse() const {
        return what == EventType::kMouseDown || what == EventType::kMouseUp ||
               what == EventType::kMouseMove;
    }

    static Event Key(std::uint16_t code, bool shift = false) {
        Event e;
        e.what = EventType::kKeyDown;
        e.keyCode = code;
        e.shift = shift;
        return e;
    }
    static Event Mouse(EventType what, Point where, bool doubleClick = false) {
        Event e;
        e.what = what;
        e.where = where;
        e.doubleClick = doubleClick;
        return e;
    }
    static Event Wheel(Point where, std::int8_t notches) {
        Event e = Mouse(EventType::kMouseWheel, where);
        e.wheel = notches;
        return e;
    }
    static Event Command(std::uint16_t command, EventInfo info = {}) {
        return Message(EventType::kCommand, command, info);
    }
    static Event Broadcast(std::uint16_t command, EventInfo info = {}) {
        return Message(EventType::kBroadcast, command, info);
    }
    static Event Resize(Point size) {
        Event e;
        e.what = EventType::kResize;
        e.where = size;
        return e;
    }

private:
    static Event Message(EventType what, std::uint16_t command, EventInfo info) {
        Event e;
        e.what = what;
        e.command = command;
        e.info = info;
        return e;
    }
};

// Where events come from: the terminal, or a script in tests.
class EventSource {
public:
    virtual ~EventSource() = default;
    // The next event. Without wait: what is there now, or nothing. With wait: sleeps until
    // input arrives or the next second of the clock begins, and then gives nothing.
    virtual Event Next(bool wait) = 0;
};

}  // namespace ui
