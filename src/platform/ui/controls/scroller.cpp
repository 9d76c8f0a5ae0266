#include "platform/ui/controls/scroller.h"

#include <algorithm>

#include "platform/ui/core/commands.h"

namespace ui {

Scroller::Scroller(const Rect& bounds, ScrollBar* horizontal, ScrollBar* vertical)
    : View(bounds), horizontal_(horizontal), vertical_(vertical) {
    setOptions(of::kSelectable);
}

void Scroller::syncBars() {
    Point s = size();
    if (horizontal_)
        horizontal_->setParams(delta_.x, 0, std::max(0, limit_.x - s.x), std::max(1, s.x - 1), 1);
    if (vertical_)
        vertical_->setParams(delta_.y, 0, std::max(0, limit_.y - s.y), std::max(1, s.y - 1), 1);
}

void Scroller::scrollTo(int x, int y) {
    Point s = size();
    delta_ = {std::clamp(x, 0, std::max(0, limit_.x - s.x)),
              std::clamp(y, 0, std::max(0, limit_.y - s.y))};
    syncBars();
}

void Scroller::setLimit(int x, int y) {
    limit_ = {std::max(x, 0), std::max(y, 0)};
    scrollTo(delta_.x, delta_.y);
}

void Scroller::changeBounds(const Rect& bounds) {
    View::changeBounds(bounds);
    scrollTo(delta_.x, delta_.y);
}

void Scroller::handleEvent(Event& event) {
    if (event.what != EventType::kBroadcast || event.command != cm::kScrollBarChanged) return;
    if (event.info == horizontal_ && horizontal_)
        delta_.x = horizontal_->value();
    else if (event.info == vertical_ && vertical_)
        delta_.y = vertical_->value();
}

}  // namespace ui
