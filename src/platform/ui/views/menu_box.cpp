/*
 * Sizes and paints the framed item list of one submenu, and maps a row of the box back to an item.
 * The box holds only a reference to the bar and an index, so items and highlight are read from the
 * bar at each use, and the bar must outlive the box. The geometry is fixed once in BoundsFor, and
 * the other methods rely on it: item i lies in row i + 1, between the two border rows.
 */
#include "platform/ui/views/menu_box.h"

#include <algorithm>

#include "platform/ui/core/glyphs.h"
#include "platform/ui/views/menu_bar.h"

namespace ui {
namespace {
constexpr const glyphs::BoxLines& kLines = glyphs::kSingleLines;
}  // namespace

Rect MenuBox::BoundsFor(const MenuBar& bar, int index, int screenWidth) {
    const std::vector<MenuItem>& items = bar.Submenus()[index].items;
    int text = 0;
    int key = 0;
    for (const MenuItem& item : items) {
        text = std::max(text, ShortcutTextLength(item.text));
        key = std::max(key, static_cast<int>(item.keyText.size()));
    }
    // Four columns are the two borders and a blank inside each. A key column adds two more as a
    // gap: longest text 8 and longest key 2 give 8 + 4 + 4 = 16.
    int width = text + (key > 0 ? key + 2 : 0) + 4;
    int x = bar.Origin().x + bar.TitleStart(index);
    // The outer max wins, so a box wider than the screen starts at column 0. Width 16 at column 70
    // of 80 moves to 64.
    x = std::max(0, std::min(x, screenWidth - width));
    int y = bar.Origin().y + 1;
    return {x, y, x + width, y + static_cast<int>(items.size()) + 2};
}

MenuBox::MenuBox(const MenuBar& bar, int index, int screenWidth)
    : View(BoundsFor(bar, index, screenWidth)), bar_(bar), index_(index) {
    SetState(sf::kShadow, true);
}

int MenuBox::ItemAtRow(int row) const {
    const std::vector<MenuItem>& items = bar_.Submenus()[index_].items;
    int item = row - 1;
    // The range is tested before the separator, so a border row never indexes the list.
    if (item < 0 || item >= static_cast<int>(items.size()) || items[item].IsSeparator()) return -1;
    return item;
}

void MenuBox::Draw() {
    const std::vector<MenuItem>& items = bar_.Submenus()[index_].items;
    int w = Size().x;
    Attr normal = BarColor(BarRole::kNormal);
    DrawBuffer b(w);
    auto rule = [&](std::uint8_t left, std::uint8_t right, int y) {
        b.Fill(0, kLines.horizontal, normal, w);
        b.Fill(0, left, normal, 1);
        b.Fill(w - 1, right, normal, 1);
        WriteLine(0, y, w, 1, b);
    };
    rule(kLines.topLeft, kLines.topRight, 0);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const MenuItem& item = items[i];
        if (item.IsSeparator()) {
            rule(glyphs::kSingleLeftTee, glyphs::kSingleRightTee, i + 1);
            continue;
        }
        bool lit = i == bar_.SelectedItem();
        Attr attr = BarColor(lit ? BarRole::kSelected : BarRole::kNormal);
        Attr shortcut = BarColor(lit ? BarRole::kSelectedShortcut : BarRole::kShortcut);
        b.Fill(0, kLines.vertical, normal, 1);
        b.Fill(1, ' ', attr, w - 2);
        b.Fill(w - 1, kLines.vertical, normal, 1);
        b.ShortcutText(2, item.text, attr, shortcut);
        // Key texts are right-aligned and end in column w - 3, one blank before the border.
        b.Text(w - 2 - static_cast<int>(item.keyText.size()), item.keyText, attr);
        WriteLine(0, i + 1, w, 1, b);
    }
    rule(kLines.bottomLeft, kLines.bottomRight, Size().y - 1);
}

}  // namespace ui
