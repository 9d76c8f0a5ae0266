#pragma once
// A scroll bar, vertical when it is one column wide. A click on an arrow steps, on the
// track pages, and dragging the thumb sets the value. It also answers the keyboard when
// the focused view leaves the keys: vertically Up, Down, PgUp, PgDn, Ctrl-PgUp, Ctrl-PgDn;
// horizontally Left, Right, Ctrl-Left, Ctrl-Right, Home, End. A notch of the mouse wheel
// over it moves three steps. Every change of the value is broadcast to the owner.
#include "platform/ui/views/view.h"

namespace ui {

class ScrollBar : public View {
public:
    static constexpr int kWheelSteps = 3;

    explicit ScrollBar(const Rect& bounds);

    int Value() const { return value_; }
    int Maximum() const { return max_; }
    void SetParams(int value, int min, int max, int pageStep, int arrowStep);
    void SetValue(int value) { SetParams(value, min_, max_, pageStep_, arrowStep_); }
    // Notches of the mouse wheel: negative towards the minimum.
    void Wheel(int notches) { SetValue(value_ + notches * kWheelSteps * arrowStep_); }

    void Draw() override;
    void HandleEvent(Event& event) override;

private:
    bool Vertical() const { return Size().x == 1; }
    int Length() const { return Vertical() ? Size().y : Size().x; }
    int ThumbPosition() const;
    int ValueAt(int position) const;
    bool KeyStep(std::uint16_t code);

    int value_ = 0;
    int min_ = 0;
    int max_ = 0;
    int pageStep_ = 1;
    int arrowStep_ = 1;
    bool draggingThumb_ = false;
};

}  // namespace ui
