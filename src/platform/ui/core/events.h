#pragma once
// Events: keys, mouse, commands, broadcasts, a resized terminal, or nothing. Mouse
// positions are screen coordinates.
#include <cstdint>

#include "platform/ui/core/geometry.h"

namespace ui {

class View;

enum class EventType : std::uint8_t {
    kNothing,
    kKeyDown,
    kMouseDown,
    kMouseUp,
    kMouseMove,  // the pointer moved while the button is held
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
    const void* info = nullptr;  // what a command or broadcast refers to

    std::uint8_t CharCode() const { return static_cast<std::uint8_t>(keyCode & 0xFF); }
    std::uint8_t ScanCode() const { return static_cast<std::uint8_t>(keyCode >> 8); }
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
    static Event Command(std::uint16_t command, const void* info = nullptr) {
        return Message(EventType::kCommand, command, info);
    }
    static Event Broadcast(std::uint16_t command, const void* info = nullptr) {
        return Message(EventType::kBroadcast, command, info);
    }
    static Event Resize(Point size) {
        Event e;
        e.what = EventType::kResize;
        e.where = size;
        return e;
    }

private:
    static Event Message(EventType what, std::uint16_t command, const void* info) {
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
