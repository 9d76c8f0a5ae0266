#pragma once
// The contents of a menu bar: entries with their submenus. An item runs its command; its
// key runs it too, from anywhere, while the menu is closed. An item without text is a
// separator line.
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

struct MenuItem {
    std::string text;  // with the shortcut letter between tildes
    std::string keyText;
    std::uint16_t keyCode = 0;
    std::uint16_t command = 0;

    bool IsSeparator() const { return text.empty(); }
    static MenuItem Separator() { return {}; }
};

struct Submenu {
    std::string title;  // with the shortcut letter between tildes
    std::vector<MenuItem> items;
};

using Menu = std::vector<Submenu>;

}  // namespace ui
