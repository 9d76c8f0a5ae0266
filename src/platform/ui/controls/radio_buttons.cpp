/*
 * Lays items out column by column and maps mouse cells, cursor keys and shortcut letters to an
 * item index. Place and ItemAt are inverses, so both have to use the same row count and
 * ColumnWidth. User input goes through Choose, which also selects the view, while SetValue only
 * moves the mark and the cursor.
 */
#include "platform/ui/controls/radio_buttons.h"

#include <algorithm>

#include "platform/ui/core/glyphs.h"
#include "platform/ui/core/keys.h"

namespace ui {
namespace {
constexpr std::uint8_t kMark = glyphs::kBullet;
constexpr int kIconWidth = 5;  // " ( ) "
}  // namespace

RadioButtons::RadioButtons(const Rect& bounds, std::vector<std::string> items)
    : View(bounds), items_(std::move(items)) {
    SetOptions(of::kSelectable | of::kFirstClick | of::kPreProcess | of::kPostProcess);
    SetState(sf::kCursorVisible, true);
    SetValue(0);
}

void RadioButtons::SetValue(int value) {
    // Without items the upper bound below would be -1, which std::clamp does not allow.
    if (items_.empty()) return;
    value_ = std::clamp(value, 0, Count() - 1);
    Point p = Place(value_);
    SetCursor(p.x + 2, p.y);
}

int RadioButtons::ColumnWidth() const {
    int widest = 0;
    for (const std::string& item : items_) widest = std::max(widest, ShortcutTextLength(item));
    // The extra column is a gap between columns: a longest text of 3 gives 3 + 5 + 1 = 9.
    return widest + kIconWidth + 1;
}

Point RadioButtons::Place(int item) const {
    int rows = std::max(1, Size().y);
    // With 3 rows and columns 9 wide, item 4 lands at x 9, y 1.
    return {item / rows * ColumnWidth(), item % rows};
}

int RadioButtons::ItemAt(Point local) const {
    int rows = std::max(1, Size().y);
    if (local.x < 0 || local.y < 0 || local.y >= rows) return -1;
    // The reverse of Place: x 10, y 1 gives 10 / 9 * 3 + 1 = 4. The gap counts towards the item on
    // its left.
    int item = local.x / ColumnWidth() * rows + local.y;
    return item < Count() ? item : -1;
}

void RadioButtons::Draw() {
    int w = Size().x;
    Attr normal = Color(Role::kClusterNormal);
    Attr shortcut = Color(Role::kClusterShortcut);
    for (int y = 0; y < Size().y; ++y) {
        DrawBuffer b(w);
        b.Fill(0, ' ', normal, w);
        for (int item = 0; item < Count(); ++item) {
            Point p = Place(item);
            if (p.y != y) continue;
            Attr attr =
                State(sf::kFocused) && item == value_ ? Color(Role::kClusterSelected) : normal;
            b.Fill(p.x, ' ', attr, ColumnWidth() - 1);
            b.Text(p.x + 1, "( )", attr);
            if (item == value_) b.Fill(p.x + 2, kMark, attr, 1);
            b.ShortcutText(p.x + kIconWidth, items_[item], attr, shortcut);
        }
        WriteLine(0, y, w, 1, b);
    }
}

void RadioButtons::Choose(int item) {
    SetValue(item);
    Select();
}

void RadioButtons::HandleEvent(Event& event) {
    if (items_.empty()) return;
    if (event.what == EventType::kMouseDown) {
        int item = ItemAt(MakeLocal(event.where));
        if (item >= 0) Choose(item);
        // A click that hits no item is consumed as well, without changing the choice.
        ClearEvent(event);
        return;
    }
    if (event.what != EventType::kKeyDown) return;
    if (State(sf::kFocused)) {
        int rows = std::max(1, Size().y);
        int next = -1;
        switch (event.keyCode) {
            case keys::kUp:
                // Adding Count() keeps the dividend from going negative: from item 0 of 4, Up
                // wraps to 3.
                next = (value_ + Count() - 1) % Count();
                break;
            case keys::kDown:
                next = (value_ + 1) % Count();
                break;
            case keys::kLeft:
                // Left and Right do not wrap. Without a neighbouring column they choose the
                // current item again, which still consumes the key.
                next = value_ >= rows ? value_ - rows : value_;
                break;
            case keys::kRight:
                next = value_ + rows < Count() ? value_ + rows : value_;
                break;
            case keys::kSpace:
                next = value_;
                break;
            default:
                break;
        }
        if (next >= 0) {
            Choose(next);
            ClearEvent(event);
            return;
        }
    }
    // Letters are tried without the focus too; if two items share one, the first wins.
    for (int item = 0; item < Count(); ++item) {
        if (IsShortcutKey(event, ShortcutLetter(items_[item]))) {
            Choose(item);
            ClearEvent(event);
            return;
        }
    }
}

}  // namespace ui
