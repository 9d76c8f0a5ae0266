#include "platform/ui/controls/radio_buttons.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/views/group.h"
#include "platform/ui/core/keys.h"

namespace ui {
namespace {
constexpr std::uint8_t kMark = 0x07;  // •
constexpr int kIconWidth = 5;         // " ( ) "
}  // namespace

RadioButtons::RadioButtons(const Rect& bounds, std::vector<std::string> items)
    : View(bounds), items_(std::move(items)) {
    setOptions(of::kSelectable | of::kFirstClick | of::kPreProcess | of::kPostProcess);
    setState(sf::kCursorVisible, true);
    setValue(0);
}

void RadioButtons::setValue(int value) {
    if (items_.empty()) return;
    value_ = std::clamp(value, 0, count() - 1);
    Point p = place(value_);
    setCursor(p.x + 2, p.y);
}

int RadioButtons::columnWidth() const {
    int widest = 0;
    for (const std::string& item : items_) widest = std::max(widest, ShortcutTextLength(item));
    return widest + kIconWidth + 1;
}

Point RadioButtons::place(int item) const {
    int rows = std::max(1, size().y);
    return {item / rows * columnWidth(), item % rows};
}

int RadioButtons::itemAt(Point local) const {
    int rows = std::max(1, size().y);
    if (local.x < 0 || local.y < 0 || local.y >= rows) return -1;
    int item = local.x / columnWidth() * rows + local.y;
    return item < count() ? item : -1;
}

void RadioButtons::draw() {
    int w = size().x;
    Attr normal = color(Role::kClusterNormal);
    Attr shortcut = color(Role::kClusterShortcut);
    for (int y = 0; y < size().y; ++y) {
        DrawBuffer b(w);
        b.fill(0, ' ', normal, w);
        for (int item = 0; item < count(); ++item) {
            Point p = place(item);
            if (p.y != y) continue;
            Attr attr =
                state(sf::kFocused) && item == value_ ? color(Role::kClusterSelected) : normal;
            b.fill(p.x, ' ', attr, columnWidth() - 1);
            b.text(p.x + 1, "( )", attr);
            if (item == value_) b.fill(p.x + 2, kMark, attr, 1);
            b.shortcutText(p.x + kIconWidth, items_[item], attr, shortcut);
        }
        writeLine(0, y, w, 1, b);
    }
}

void RadioButtons::choose(int item) {
    setValue(item);
    select();
}

void RadioButtons::handleEvent(Event& event) {
    if (items_.empty()) return;
    if (event.what == EventType::kMouseDown) {
        int item = itemAt(makeLocal(event.where));
        if (item >= 0) choose(item);
        clearEvent(event);
        return;
    }
    if (event.what != EventType::kKeyDown) return;
    bool focused = state(sf::kFocused);
    if (focused) {
        int rows = std::max(1, size().y);
        int next = -1;
        switch (event.keyCode) {
            case keys::kUp:
                next = (value_ + count() - 1) % count();
                break;
            case keys::kDown:
                next = (value_ + 1) % count();
                break;
            case keys::kLeft:
                next = value_ >= rows ? value_ - rows : value_;
                break;
            case keys::kRight:
                next = value_ + rows < count() ? value_ + rows : value_;
                break;
            case keys::kSpace:
                next = value_;
                break;
            default:
                break;
        }
        if (next >= 0) {
            choose(next);
            clearEvent(event);
            return;
        }
    }
    bool plainLetters = focused || (owner() && owner()->phase() == Group::Phase::kPostProcess);
    for (int item = 0; item < count(); ++item) {
        std::uint8_t letter = ShortcutLetter(items_[item]);
        if (letter != 0 && (event.keyCode == keys::AltCode(letter) ||
                            (plainLetters && std::toupper(event.charCode()) == letter))) {
            choose(item);
            clearEvent(event);
            return;
        }
    }
}

}  // namespace ui
