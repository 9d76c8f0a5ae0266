#pragma once
// Input read ahead of the event loop while a long computation polls the keyboard: the
// computation takes the keys out one by one, and a change of the terminal's size at once;
// everything else (the mouse) waits for the loop, in its order.
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/ui/core/events.h"

namespace ui {

class PendingInput {
public:
    void Push(const Event& event) { events_.push_back(event); }
    bool Empty() const { return events_.empty(); }
    // The oldest event (only when not empty).
    Event Pop();
    bool KeyWaiting() const;
    // The oldest key, taken out; 0 when there is none.
    std::uint16_t TakeKey();
    // Every change of size taken out; the latest size, or none when there was none.
    std::optional<Point> TakeResize();

private:
    std::deque<Event> events_;
};

}  // namespace ui
