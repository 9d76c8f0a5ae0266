#include "platform/ui/views/status_line.h"

namespace ui {
namespace {
int ItemWidth(const StatusItem& item) {
    return ShortcutTextLength(item.text) + 2;
}
}  // namespace

StatusLine::StatusLine(const Rect& bounds, std::vector<StatusItem> items)
    : View(bounds), items_(std::move(items)) {
    setGrowMode(gf::kLoY | gf::kHiY | gf::kHiX);
}

void StatusLine::draw() {
    int w = size().x;
    DrawBuffer b(w);
    b.fill(0, ' ', BarColor(BarRole::kNormal), w);
    int x = 0;
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        bool lit = i == pressed_;
        Attr normal = BarColor(lit ? BarRole::kSelected : BarRole::kNormal);
        Attr shortcut = BarColor(lit ? BarRole::kSelectedShortcut : BarRole::kShortcut);
        b.fill(x, ' ', normal, ItemWidth(items_[i]));
        b.shortcutText(x + 1, items_[i].text, normal, shortcut);
        x += ItemWidth(items_[i]);
    }
    writeLine(0, 0, w, 1, b);
}

int StatusLine::itemAt(Point global) const {
    if (!containsMouse(global)) return -1;
    int x = makeLocal(global).x;
    for (int i = 0, start = 0; i < static_cast<int>(items_.size()); ++i) {
        int end = start + ItemWidth(items_[i]);
        if (x >= start && x < end) return i;
        start = end;
    }
    return -1;
}

void StatusLine::handleEvent(Event& event) {
    switch (event.what) {
        case EventType::kKeyDown:
            for (const StatusItem& item : items_) {
                if (item.keyCode == event.keyCode) {
                    event = Event::Command(item.command);
                    return;
                }
            }
            break;
        case EventType::kMouseDown:
            pressed_ = itemAt(event.where);
            if (pressed_ < 0) break;
            tracking_ = true;
            setMouseCapture(true);
            clearEvent(event);
            break;
        case EventType::kMouseMove:
            if (!tracking_) break;
            pressed_ = itemAt(event.where);
            clearEvent(event);
            break;
        case EventType::kMouseUp:
            if (!tracking_) break;
            if (int item = itemAt(event.where); item >= 0 && item == pressed_)
                putEvent(Event::Command(items_[item].command));
            tracking_ = false;
            pressed_ = -1;
            setMouseCapture(false);
            clearEvent(event);
            break;
        default:
            break;
    }
}

}  // namespace ui
