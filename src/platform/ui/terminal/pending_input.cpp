#include "platform/ui/terminal/pending_input.h"

#include <algorithm>

namespace ui {
namespace {
bool IsKey(const Event& event) {
    return event.what == EventType::kKeyDown;
}
bool IsResize(const Event& event) {
    return event.what == EventType::kResize;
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

std::optional<Point> PendingInput::TakeResize() {
    auto latest = std::find_if(events_.rbegin(), events_.rend(), IsResize);
    if (latest == events_.rend()) return std::nullopt;
    const Point size = latest->where;
    events_.erase(std::remove_if(events_.begin(), events_.end(), IsResize), events_.end());
    return size;
}

}  // namespace ui
