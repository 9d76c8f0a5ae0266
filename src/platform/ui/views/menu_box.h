#pragma once
// The framed list of an open submenu, with a shadow: item texts on the left, key texts on
// the right, the highlighted item in the selection colours.
#include "platform/ui/views/view.h"

namespace ui {

class MenuBar;
struct Submenu;

class MenuBox : public View {
public:
    // The box below the submenu's title, moved left where the screen ends.
    MenuBox(const MenuBar& bar, int index, int screenWidth);

    // The item in a row of the box, or -1.
    int ItemAtRow(int row) const;
    void Draw() override;

private:
    static Rect BoundsFor(const MenuBar& bar, int index, int screenWidth);
    const MenuBar& bar_;
    int index_;
};

}  // namespace ui
