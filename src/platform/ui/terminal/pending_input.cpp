/*
 * Events stay in one queue in arrival order; Pop takes the front whatever its kind, while TakeKey
 * searches past other events.
 */
#include "platform/ui/terminal/pending_input.h"

#include <algorithm>

namespace ui {
namespace {
bool IsKey(const Event& event) {
    return event.what == EventType::kKeyDown;
}
}  // namespace

Event PendingInput::Pop() {
    Event event = events_.front();
    events_.pop_front();
    return event;
}

bool PendingInput::KeyWaiting() const {
    return std::any_of(events_.begin(), events_.end(), IsKey);
}

std::uint16_t PendingInput::TakeKey() {
    auto key = std::find_if(events_.begin(), events_.end(), IsKey);
    if (key == events_.end()) return 0;
    std::uint16_t code = key->keyCode;
    // Only this element goes, so the events before it keep their places.
    events_.erase(key);
    return code;
}

}  // namespace ui
