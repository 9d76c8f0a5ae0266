#pragma once
// The frame of a window: border, title, number, close and zoom icons and the resize
// corner. It moves and resizes its window with the mouse: the title row drags, the
// bottom right corner resizes, the icons act when the button is released over them, and a
// double click on the title row zooms.
#include "platform/ui/views/view.h"

namespace ui {

class Window;

class Frame : public View {
public:
    explicit Frame(Window& window);

    void Draw() override;
    void HandleEvent(Event& event) override;

private:
    enum class Drag : std::uint8_t { kNone, kMove, kResize, kCloseIcon, kZoomIcon };
    bool OnCloseIcon(Point local) const;
    bool OnZoomIcon(Point local) const;
    void StartDrag(Event& event);
    void Track(const Event& event);

    Window& window_;
    Drag drag_ = Drag::kNone;
    Point grip_;  // where the pointer holds the window
};

}  // namespace ui
