/*
 * Keeps a scroll offset in step with two optional scroll bars. ScrollTo clamps the offset and
 * passes it to the bars through SyncBars; a bar moved by the user reports back by broadcast, which
 * updates one axis of delta_.
 */
#include "platform/ui/controls/scroller.h"

#include <algorithm>

#include "platform/ui/core/commands.h"

namespace ui {

Scroller::Scroller(const Rect& bounds, ScrollBar* horizontal, ScrollBar* vertical)
    : View(bounds), horizontal_(horizontal), vertical_(vertical) {
    SetOptions(of::kSelectable);
}

void Scroller::SyncBars() {
    Point s = Size();
    // A page is one cell less than the view, so consecutive pages overlap by one.
    if (horizontal_)
        horizontal_->SetParams(delta_.x, 0, std::max(0, limit_.x - s.x), std::max(1, s.x - 1), 1);
    if (vertical_)
        vertical_->SetParams(delta_.y, 0, std::max(0, limit_.y - s.y), std::max(1, s.y - 1), 1);
}

void Scroller::ScrollTo(int x, int y) {
    Point s = Size();
    // A limit of 100 in a view 20 wide allows offsets 0 to 80; content that fits stays at 0.
    delta_ = {std::clamp(x, 0, std::max(0, limit_.x - s.x)),
              std::clamp(y, 0, std::max(0, limit_.y - s.y))};
    SyncBars();
}

void Scroller::SetLimit(int x, int y) {
    limit_ = {std::max(x, 0), std::max(y, 0)};
    ScrollTo(delta_.x, delta_.y);
}

void Scroller::ChangeBounds(const Rect& bounds) {
    // The new size must be in place first, since ScrollTo clamps against Size().
    View::ChangeBounds(bounds);
    ScrollTo(delta_.x, delta_.y);
}

void Scroller::HandleEvent(Event& event) {
    if (event.what == EventType::kMouseWheel && vertical_) {
        vertical_->Wheel(event.wheel);
        ClearEvent(event);
        return;
    }
    if (event.what != EventType::kBroadcast || event.command != cm::kScrollBarChanged) return;
    const auto* bar = std::get_if<const ScrollBar*>(&event.info);
    if (!bar || !*bar) return;
    if (*bar == horizontal_)
        delta_.x = horizontal_->Value();
    else if (*bar == vertical_)
        delta_.y = vertical_->Value();
}

}  // namespace ui
