#include "platform/ui/views/menu_bar.h"

#include <cctype>

#include "platform/ui/views/group.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/views/menu_box.h"

namespace ui {

MenuBar::MenuBar(const Rect& bounds, Menu menu) : View(bounds), menu_(std::move(menu)) {
    setOptions(of::kPreProcess);
    setGrowMode(gf::kHiX);
}

int MenuBar::TitleWidth(const Submenu& submenu) {
    return ShortcutTextLength(submenu.title) + 2;
}

int MenuBar::titleStart(int index) const {
    int x = 1;
    for (int i = 0; i < index; ++i) x += TitleWidth(menu_[i]);
    return x;
}

void MenuBar::draw() {
    int w = size().x;
    DrawBuffer b(w);
    b.fill(0, ' ', BarColor(BarRole::kNormal), w);
    for (int i = 0; i < static_cast<int>(menu_.size()); ++i) {
        bool lit = i == open_;
        Attr normal = BarColor(lit ? BarRole::kSelected : BarRole::kNormal);
        Attr shortcut = BarColor(lit ? BarRole::kSelectedShortcut : BarRole::kShortcut);
        int x = titleStart(i);
        b.fill(x, ' ', normal, TitleWidth(menu_[i]));
        b.shortcutText(x + 1, menu_[i].title, normal, shortcut);
    }
    writeLine(0, 0, w, 1, b);
}

void MenuBar::open(int index) {
    if (!owner()) return;
    if (box_) owner()->destroy(box_);
    box_ = nullptr;
    open_ = index;
    selected_ = -1;
    moveSelection(1);
    box_ = owner()->insert(std::make_unique<MenuBox>(*this, index, owner()->size().x));
    if (!box_) {
        close();
        return;
    }
    setMouseCapture(true);
}

void MenuBar::close() {
    if (box_ && owner()) owner()->destroy(box_);
    box_ = nullptr;
    open_ = selected_ = -1;
    tracking_ = false;
    setMouseCapture(false);
}

void MenuBar::run(const MenuItem& item) {
    std::uint16_t command = item.command;
    close();
    putEvent(Event::Command(command));
}

void MenuBar::moveSelection(int step) {
    const std::vector<MenuItem>& items = menu_[open_].items;
    int n = static_cast<int>(items.size());
    if (n == 0) return;
    int i = selected_ < 0 && step > 0 ? -1 : selected_;
    for (int tries = 0; tries < n; ++tries) {
        i = ((i + step) % n + n) % n;
        if (!items[i].separator()) {
            selected_ = i;
            return;
        }
    }
}

bool MenuBar::runByKey(std::uint16_t code) {
    if (code == 0) return false;
    for (const Submenu& submenu : menu_) {
        for (const MenuItem& item : submenu.items) {
            if (item.keyCode == code) {
                run(item);
                return true;
            }
        }
    }
    return false;
}

void MenuBar::handleEvent(Event& event) {
    if (event.isMouse()) {
        if (open_ >= 0 || event.what == EventType::kMouseDown) {
            handleMouse(event);
            clearEvent(event);
        }
        return;
    }
    if (event.what != EventType::kKeyDown) return;
    if (open_ >= 0) {
        handleOpenKey(event);
        clearEvent(event);
        return;
    }
    if (std::uint8_t letter = keys::AltChar(event.keyCode)) {
        for (int i = 0; i < static_cast<int>(menu_.size()); ++i) {
            if (ShortcutLetter(menu_[i].title) == letter) {
                open(i);
                clearEvent(event);
                return;
            }
        }
    }
    if (event.keyCode == keys::kF10 && !menu_.empty()) {
        open(0);
        clearEvent(event);
    } else if (runByKey(event.keyCode)) {
        clearEvent(event);
    }
}

void MenuBar::handleOpenKey(const Event& event) {
    int n = static_cast<int>(menu_.size());
    const std::vector<MenuItem>& items = menu_[open_].items;
    switch (event.keyCode) {
        case keys::kEsc:
            close();
            return;
        case keys::kLeft:
            open((open_ + n - 1) % n);
            return;
        case keys::kRight:
            open((open_ + 1) % n);
            return;
        case keys::kUp:
            moveSelection(-1);
            return;
        case keys::kDown:
            moveSelection(1);
            return;
        case keys::kHome:
            selected_ = -1;
            moveSelection(1);
            return;
        case keys::kEnd:
            selected_ = 0;
            moveSelection(-1);
            return;
        case keys::kEnter:
            if (selected_ >= 0) run(items[selected_]);
            return;
        default:
            break;
    }
    std::uint8_t alt = keys::AltChar(event.keyCode);
    for (int i = 0; alt && i < n; ++i) {
        if (ShortcutLetter(menu_[i].title) == alt) {
            open(i);
            return;
        }
    }
    std::uint8_t letter = alt ? alt : static_cast<std::uint8_t>(std::toupper(event.charCode()));
    for (const MenuItem& item : items) {
        if (letter && !item.separator() && ShortcutLetter(item.text) == letter) {
            run(item);
            return;
        }
    }
    runByKey(event.keyCode);
}

int MenuBar::titleAt(Point global) const {
    if (!containsMouse(global)) return -1;
    int x = makeLocal(global).x;
    for (int i = 0; i < static_cast<int>(menu_.size()); ++i)
        if (x >= titleStart(i) && x < titleEnd(i)) return i;
    return -1;
}

int MenuBar::itemAt(Point global) const {
    if (!box_ || !box_->containsMouse(global)) return -1;
    return box_->itemAtRow(box_->makeLocal(global).y);
}

void MenuBar::handleMouse(const Event& event) {
    int title = titleAt(event.where);
    int item = itemAt(event.where);
    bool inBox = box_ && box_->containsMouse(event.where);
    switch (event.what) {
        case EventType::kMouseDown:
            tracking_ = true;
            if (title >= 0 && title != open_)
                open(title);
            else if (item >= 0)
                selected_ = item;
            else if (title < 0 && !inBox)
                close();
            break;
        case EventType::kMouseMove:
            if (!tracking_) break;
            if (title >= 0 && title != open_)
                open(title);
            else if (item >= 0)
                selected_ = item;
            break;
        case EventType::kMouseUp:
            if (!tracking_) break;
            tracking_ = false;
            if (item >= 0)
                run(menu_[open_].items[item]);
            else if (title < 0 && !inBox)
                close();
            break;
        default:
            break;
    }
}

}  // namespace ui
