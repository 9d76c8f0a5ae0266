#pragma once
// A view onto something larger than itself, moved by its scroll bars: delta is the offset
// of the top left cell shown, limit the size of the whole. The mouse wheel over it moves
// the vertical bar.
#include "platform/ui/controls/scroll_bar.h"

namespace ui {

class Scroller : public View {
public:
    Scroller(const Rect& bounds, ScrollBar* horizontal, ScrollBar* vertical);

    Point Delta() const { return delta_; }
    void ScrollTo(int x, int y);
    void SetLimit(int x, int y);

    void HandleEvent(Event& event) override;
    void ChangeBounds(const Rect& bounds) override;

private:
    void SyncBars();

    ScrollBar* horizontal_;
    ScrollBar* vertical_;
    Point delta_;
    Point limit_;
};

}  // namespace ui
