#pragma once
// A window that shows a table of lines: framed, movable, resizable, closable and zoomable,
// with a vertical scroll bar on its right edge and a horizontal one on its bottom edge,
// both answering the keyboard and the mouse. The inside keeps no text of its own: it draws
// from the table every time, so a table loaded anew shows in the windows already open. The
// scroll range is fixed when the window is built: as many rows as the table holds then,
// as many columns as the creator gives.
#include <string>

#include "platform/ui/controls/scroller.h"
#include "platform/ui/views/window.h"
#include "program/state/line_table.h"

namespace program {

class TextViewerInterior : public ui::Scroller {
public:
    TextViewerInterior(const ui::Rect& bounds, ui::ScrollBar* horizontal, ui::ScrollBar* vertical,
                       const LineTable& lines);
    void Draw() override;

private:
    const LineTable& lines_;
};

class TextViewerWindow : public ui::Window {
public:
    TextViewerWindow(const ui::Rect& bounds, std::string title, int number, const LineTable& lines,
                     int columns);

    TextViewerInterior& Interior() { return *interior_; }

private:
    TextViewerInterior* interior_ = nullptr;
};

}  // namespace program
