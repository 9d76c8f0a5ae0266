#pragma once
// The menu bar in the top row. Closed, it answers Alt and a title's letter (opening that
// submenu), F10 (opening the first) and every item's key. Open, it takes all keys and
// mouse events: cursor keys move, Enter or an item's letter runs the item, Esc closes; a
// click on a title opens its submenu, releasing the button over an item runs it, a click
// elsewhere closes. The open submenu is drawn by a MenuBox in front of everything.
#include "platform/ui/views/menu.h"
#include "platform/ui/views/view.h"

namespace ui {

class MenuBox;

class MenuBar : public View {
public:
    MenuBar(const Rect& bounds, Menu menu);

    const Menu& Submenus() const { return menu_; }
    // The open submenu and its highlighted item, or -1.
    int OpenIndex() const { return open_; }
    int SelectedItem() const { return selected_; }
    // Columns of a title, from its blank in front to the one behind it.
    int TitleStart(int index) const;
    int TitleEnd(int index) const { return TitleStart(index) + TitleWidth(menu_[index]); }

    void Draw() override;
    void HandleEvent(Event& event) override;

private:
    static int TitleWidth(const Submenu& submenu);
    void Open(int index);
    void Close();
    void Run(const MenuItem& item);
    void MoveSelection(int step);
    bool RunByKey(std::uint16_t code);
    void HandleOpenKey(const Event& event);
    void HandleMouse(const Event& event);
    int TitleAt(Point global) const;
    int ItemAt(Point global) const;

    Menu menu_;
    int open_ = -1;
    int selected_ = -1;
    bool tracking_ = false;  // the mouse button is held
    MenuBox* box_ = nullptr;
};

}  // namespace ui
