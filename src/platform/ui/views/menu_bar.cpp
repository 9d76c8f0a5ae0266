/*
 * Runs the menu as a small state machine: open_ is the submenu shown, selected_ its highlighted
 * item, and box_ the view that draws it, owned by the bar's owner. Keys and mouse events change
 * this state through Open(), MoveSelection() and Close(), and a chosen item ends in Run(), which
 * queues its command. While a submenu is open the bar holds the mouse capture, so clicks elsewhere
 * reach it and can close the menu.
 */
#include "platform/ui/views/menu_bar.h"

#include <cctype>

#include "platform/ui/core/keys.h"
#include "platform/ui/views/group.h"
#include "platform/ui/views/menu_box.h"

namespace ui {

MenuBar::MenuBar(const Rect& bounds, Menu menu) : View(bounds), menu_(std::move(menu)) {
    // Pre-processing lets the bar see keys before the current view does.
    SetOptions(of::kPreProcess);
    SetGrowMode(gf::kHiX);
}

int MenuBar::TitleWidth(const Submenu& submenu) {
    return ShortcutTextLength(submenu.title) + 2;
}

// Column 0 stays blank. Titles of 4 and 6 letters are 6 and 8 columns wide with their blanks, so
// they start at 1 and 7 and a third at 15.
int MenuBar::TitleStart(int index) const {
    int x = 1;
    for (int i = 0; i < index; ++i) x += TitleWidth(menu_[i]);
    return x;
}

void MenuBar::Draw() {
    int w = Size().x;
    DrawBuffer b(w);
    b.Fill(0, ' ', BarColor(BarRole::kNormal), w);
    for (int i = 0; i < static_cast<int>(menu_.size()); ++i) {
        bool lit = i == open_;
        Attr normal = BarColor(lit ? BarRole::kSelected : BarRole::kNormal);
        Attr shortcut = BarColor(lit ? BarRole::kSelectedShortcut : BarRole::kShortcut);
        int x = TitleStart(i);
        b.Fill(x, ' ', normal, TitleWidth(menu_[i]));
        b.ShortcutText(x + 1, menu_[i].title, normal, shortcut);
    }
    WriteLine(0, 0, w, 1, b);
}

void MenuBar::Open(int index) {
    if (!Owner()) return;
    if (box_) Owner()->Destroy(box_);
    box_ = nullptr;
    // MoveSelection() reads the items of open_, so this is set first; starting from -1 it lands on
    // the first item that is not a separator.
    open_ = index;
    selected_ = -1;
    MoveSelection(1);
    box_ = Owner()->Insert(std::make_unique<MenuBox>(*this, index, Owner()->Size().x));
    // The budget refused the box, so the state goes back to closed.
    if (!box_) {
        Close();
        return;
    }
    SetMouseCapture(true);
}

// Also works when nothing is open, as when an item is run by its key.
void MenuBar::Close() {
    if (box_ && Owner()) Owner()->Destroy(box_);
    box_ = nullptr;
    open_ = selected_ = -1;
    tracking_ = false;
    SetMouseCapture(false);
}

void MenuBar::Run(const MenuItem& item) {
    std::uint16_t command = item.command;
    Close();
    // Queued after closing, so the menu is down and the capture released when the command is
    // handled.
    PutEvent(Event::Command(command));
}

void MenuBar::MoveSelection(int step) {
    const std::vector<MenuItem>& items = menu_[open_].items;
    int n = static_cast<int>(items.size());
    if (n == 0) return;
    // Wraps at both ends and skips separators: with a separator as the second of three items, a
    // step down from 0 goes to 2 and the next back to 0. If there are only separators, the
    // selection stays.
    int i = selected_ < 0 && step > 0 ? -1 : selected_;
    for (int tries = 0; tries < n; ++tries) {
        i = ((i + step) % n + n) % n;
        if (!items[i].IsSeparator()) {
            selected_ = i;
            return;
        }
    }
}

bool MenuBar::RunByKey(std::uint16_t code) {
    // Zero is the key code of items that have no key, so it must not match. When two items share a
    // key, the first in menu order runs.
    if (code == 0) return false;
    for (const Submenu& submenu : menu_) {
        for (const MenuItem& item : submenu.items) {
            if (item.keyCode == code) {
                Run(item);
                return true;
            }
        }
    }
    return false;
}

void MenuBar::HandleEvent(Event& event) {
    if (event.IsMouse()) {
        // A closed bar claims only presses; moves and releases pass through untouched.
        if (open_ >= 0 || event.what == EventType::kMouseDown) {
            HandleMouse(event);
            ClearEvent(event);
        }
        return;
    }
    if (event.what != EventType::kKeyDown) return;
    if (open_ >= 0) {
        HandleOpenKey(event);
        ClearEvent(event);
        return;
    }
    // Titles come before item keys, so an Alt key that matches a title opens it even if an item
    // has the same key. Without a match the key goes on to the tests below.
    if (std::uint8_t letter = keys::AltChar(event.keyCode)) {
        for (int i = 0; i < static_cast<int>(menu_.size()); ++i) {
            if (ShortcutLetter(menu_[i].title) == letter) {
                Open(i);
                ClearEvent(event);
                return;
            }
        }
    }
    if (event.keyCode == keys::kF10 && !menu_.empty()) {
        Open(0);
        ClearEvent(event);
    } else if (RunByKey(event.keyCode)) {
        ClearEvent(event);
    }
}

void MenuBar::HandleOpenKey(const Event& event) {
    int n = static_cast<int>(menu_.size());
    const std::vector<MenuItem>& items = menu_[open_].items;
    switch (event.keyCode) {
        case keys::kEsc:
            Close();
            return;
        case keys::kLeft:
            // Adding n - 1 steps back without going negative: from 0 of 5 titles it gives 4.
            Open((open_ + n - 1) % n);
            return;
        case keys::kRight:
            Open((open_ + 1) % n);
            return;
        case keys::kUp:
            MoveSelection(-1);
            return;
        case keys::kDown:
            MoveSelection(1);
            return;
        case keys::kHome:
            selected_ = -1;
            MoveSelection(1);
            return;
        case keys::kEnd:
            // One step back from 0 wraps to the last item; from -1 it would land on the one before
            // it.
            selected_ = 0;
            MoveSelection(-1);
            return;
        case keys::kEnter:
            if (selected_ >= 0) Run(items[selected_]);
            return;
        default:
            break;
    }
    std::uint8_t alt = keys::AltChar(event.keyCode);
    for (int i = 0; alt && i < n; ++i) {
        if (ShortcutLetter(menu_[i].title) == alt) {
            Open(i);
            return;
        }
    }
    // An Alt letter that is no title's also picks an item, just like the plain letter. Zero means
    // that the key has no character.
    std::uint8_t letter = alt ? alt : static_cast<std::uint8_t>(std::toupper(event.CharCode()));
    for (const MenuItem& item : items) {
        if (letter && !item.IsSeparator() && ShortcutLetter(item.text) == letter) {
            Run(item);
            return;
        }
    }
    // Last, the item keys of all submenus, not just the open one.
    RunByKey(event.keyCode);
}

int MenuBar::TitleAt(Point global) const {
    if (!ContainsMouse(global)) return -1;
    int x = MakeLocal(global).x;
    for (int i = 0; i < static_cast<int>(menu_.size()); ++i)
        if (x >= TitleStart(i) && x < TitleEnd(i)) return i;
    return -1;
}

int MenuBar::ItemAt(Point global) const {
    if (!box_ || !box_->ContainsMouse(global)) return -1;
    return box_->ItemAtRow(box_->MakeLocal(global).y);
}

void MenuBar::HandleMouse(const Event& event) {
    // Looked up before the switch, because Open() and Close() replace or drop the box these
    // positions refer to.
    int title = TitleAt(event.where);
    int item = ItemAt(event.where);
    bool inBox = box_ && box_->ContainsMouse(event.where);
    switch (event.what) {
        case EventType::kMouseDown:
            // Set before Open(), which leaves it alone, so one held press can open a title, slide
            // across others and end on an item.
            tracking_ = true;
            if (title >= 0 && title != open_)
                Open(title);
            else if (item >= 0)
                selected_ = item;
            else if (title < 0 && !inBox)
                Close();
            break;
        case EventType::kMouseMove:
            // Moves with the button up leave the highlight where the keys put it.
            if (!tracking_) break;
            if (title >= 0 && title != open_)
                Open(title);
            else if (item >= 0)
                selected_ = item;
            break;
        case EventType::kMouseUp:
            if (!tracking_) break;
            tracking_ = false;
            if (item >= 0)
                Run(menu_[open_].items[item]);
            else if (title < 0 && !inBox)
                Close();
            break;
        default:
            break;
    }
}

}  // namespace ui
