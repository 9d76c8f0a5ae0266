#pragma once
// A framed window with a shadow: title, optional number, colour scheme, and what the user
// may do with it (move, resize, close, zoom). Ctrl-F5 lets the keyboard move it (cursor keys) and
// resize it (Shift and cursor keys) until Enter keeps or Esc undoes the change.
#include <string>

#include "platform/ui/views/group.h"

namespace ui {

class Frame;

namespace wf {
inline constexpr std::uint8_t kMove = 0x01;
inline constexpr std::uint8_t kGrow = 0x02;
inline constexpr std::uint8_t kClose = 0x04;
inline constexpr std::uint8_t kZoom = 0x08;
inline constexpr std::uint8_t kAll = 0x0F;
}  // namespace wf

class Window : public Group {
public:
    static constexpr int kNoNumber = 0;
    static constexpr Point kMinimumSize = {16, 6};

    Window(const Rect& bounds, std::string title, int number,
           SchemeKind scheme = SchemeKind::kBlue);

    const std::string& Title() const { return title_; }
    int Number() const { return number_; }
    std::uint8_t Flags() const { return flags_; }
    void SetFlags(std::uint8_t flags) { flags_ = flags; }
    const ColorScheme* Scheme() const override { return &SchemeOf(scheme_); }
    // Being moved or resized from the keyboard.
    bool Sizing() const { return sizing_; }

    void HandleEvent(Event& event) override;
    // What the window and its views draw stays inside the frame, but for the frame and
    // what is set into one of its lines (the scroll bars).
    Rect DrawArea() const override { return Interior(); }
    Rect ChildArea(const View& child) const override;
    void SizeLimits(Point& min, Point& max) const override;
    void CalcBounds(Rect& bounds, Point delta) const override;

    void Close();
    void Zoom();
    // Fills its owner.
    bool Zoomed() const;
    // Moves the window to a new place and size, kept inside its owner where it fits.
    void Place(Rect bounds);
    // A new size with the top left corner where it is.
    void ResizeTo(Point size);

private:
    bool HandleSizingKey(const Event& event);
    Rect Interior() const { return {1, 1, Size().x - 1, Size().y - 1}; }
    bool OnFrameLine(const Rect& r) const;

    std::string title_;
    int number_;
    SchemeKind scheme_;
    Frame* frame_ = nullptr;
    std::uint8_t flags_ = wf::kAll;
    Rect unzoomed_;
    bool sizing_ = false;
    Rect sizingStart_;
};

}  // namespace ui
