#pragma once
// A view onto something larger than itself, moved by its scroll bars: delta is the offset
// of the top left cell shown, limit the size of the whole.
#include "platform/ui/controls/scroll_bar.h"

namespace ui {

class Scroller : public View {
public:
    Scroller(const Rect& bounds, ScrollBar* horizontal, ScrollBar* vertical);

    Point delta() const { return delta_; }
    void scrollTo(int x, int y);
    void setLimit(int x, int y);

    void handleEvent(Event& event) override;
    void changeBounds(const Rect& bounds) override;

private:
    void syncBars();

    ScrollBar* horizontal_;
    ScrollBar* vertical_;
    Point delta_;
    Point limit_;
};

}  // namespace ui
