/*
 * Shows a row of items and turns their keys and clicks into commands. A key is answered within the
 * same event, while a click runs from press through moves to release, with the mouse captured in
 * between, and its command is queued. Drawing and hit testing both lay the items out from the left
 * by ItemWidth, so the painted cells are the ones that react.
 */
#include "platform/ui/views/status_line.h"

namespace ui {
namespace {
// One blank on each side belongs to the item and is clickable: a text of length 7 takes 9 columns.
int ItemWidth(const StatusItem& item) {
    return ShortcutTextLength(item.text) + 2;
}
}  // namespace

StatusLine::StatusLine(const Rect& bounds, std::vector<StatusItem> items)
    : View(bounds), items_(std::move(items)) {
    // Both vertical edges move together, so the height stays and the line follows the bottom; only
    // the right edge follows the width.
    SetGrowMode(gf::kLoY | gf::kHiY | gf::kHiX);
}

void StatusLine::Draw() {
    int w = Size().x;
    DrawBuffer b(w);
    b.Fill(0, ' ', BarColor(BarRole::kNormal), w);
    int x = 0;
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        bool lit = i == pressed_;
        Attr normal = BarColor(lit ? BarRole::kSelected : BarRole::kNormal);
        Attr shortcut = BarColor(lit ? BarRole::kSelectedShortcut : BarRole::kShortcut);
        b.Fill(x, ' ', normal, ItemWidth(items_[i]));
        b.ShortcutText(x + 1, items_[i].text, normal, shortcut);
        x += ItemWidth(items_[i]);
    }
    WriteLine(0, 0, w, 1, b);
}

int StatusLine::ItemAt(Point global) const {
    if (!ContainsMouse(global)) return -1;
    int x = MakeLocal(global).x;
    for (int i = 0, start = 0; i < static_cast<int>(items_.size()); ++i) {
        int end = start + ItemWidth(items_[i]);
        if (x >= start && x < end) return i;
        start = end;
    }
    return -1;
}

void StatusLine::HandleEvent(Event& event) {
    switch (event.what) {
        case EventType::kKeyDown:
            for (const StatusItem& item : items_) {
                if (item.keyCode == event.keyCode) {
                    // The event is rewritten in place, so the caller goes on with the command
                    // instead of the key. The first item with the key wins.
                    event = Event::Command(item.command);
                    return;
                }
            }
            break;
        case EventType::kMouseDown:
            pressed_ = ItemAt(event.where);
            // A press beside the items stays uncleared and starts no tracking.
            if (pressed_ < 0) break;
            tracking_ = true;
            SetMouseCapture(true);
            ClearEvent(event);
            break;
        case EventType::kMouseMove:
            if (!tracking_) break;
            // Off the items this becomes -1, but tracking goes on, so the pointer may come back to
            // the same item or another.
            pressed_ = ItemAt(event.where);
            ClearEvent(event);
            break;
        case EventType::kMouseUp:
            if (!tracking_) break;
            // The release must hit the item recorded last, which after a drag needn't be the one
            // first pressed.
            if (int item = ItemAt(event.where); item >= 0 && item == pressed_)
                PutEvent(Event::Command(items_[item].command));
            tracking_ = false;
            pressed_ = -1;
            SetMouseCapture(false);
            ClearEvent(event);
            break;
        default:
            break;
    }
}

}  // namespace ui
