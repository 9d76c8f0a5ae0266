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

    const Menu& menu() const { return menu_; }
    // The open submenu and its highlighted item, or -1.
    int openIndex() const { return open_; }
    int selectedItem() const { return selected_; }
    // Columns of a title, from its blank in front to the one behind it.
    int titleStart(int index) const;
    int titleEnd(int index) const { return titleStart(index) + TitleWidth(menu_[index]); }

    void draw() override;
    void handleEvent(Event& event) override;

private:
    static int TitleWidth(const Submenu& submenu);
    void open(int index);
    void close();
    void run(const MenuItem& item);
    void moveSelection(int step);
    bool runByKey(std::uint16_t code);
    void handleOpenKey(const Event& event);
    void handleMouse(const Event& event);
    int titleAt(Point global) const;
    int itemAt(Point global) const;

    Menu menu_;
    int open_ = -1;
    int selected_ = -1;
    bool tracking_ = false;  // the mouse button is held
    MenuBox* box_ = nullptr;
};

}  // namespace ui
