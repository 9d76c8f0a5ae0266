/*
 * Draws a window's border row by row and turns mouse input on it into moves, resizes and commands.
 * A button press picks one drag mode and captures the mouse; later mouse events go to Track()
 * until the release ends the mode. Moving and resizing act on the window at once, while closing
 * and zooming are queued as commands aimed at it. Drawing and hit tests share the same icon
 * columns and must change together.
 */
#include "platform/ui/views/frame.h"

#include <algorithm>
#include <string>

#include "platform/ui/core/commands.h"
#include "platform/ui/core/glyphs.h"
#include "platform/ui/views/window.h"

namespace ui {
namespace {

constexpr std::uint8_t kCloseMark = glyphs::kSquare;
constexpr std::uint8_t kZoomMark = glyphs::kArrowUp;
constexpr std::uint8_t kUnzoomMark = glyphs::kArrowUpDown;
constexpr int kCloseIconX = 2;
constexpr int kZoomIconFromRight = 5;

void PutIcon(DrawBuffer& b, int x, std::uint8_t mark, Attr frame, Attr icon) {
    b.Fill(x, '[', frame, 1);
    b.Fill(x + 1, mark, icon, 1);
    b.Fill(x + 2, ']', frame, 1);
}

}  // namespace

Frame::Frame(Window& window) : View(window.Extent()), window_(window) {
    SetGrowMode(gf::kHiX | gf::kHiY);
}

// Takes all three columns of the bracketed icon, 2 to 4, and only while the window is selected, as
// the icon is not drawn otherwise.
bool Frame::OnCloseIcon(Point local) const {
    return local.y == 0 && window_.State(sf::kSelected) && (window_.Flags() & wf::kClose) &&
           local.x >= kCloseIconX && local.x < kCloseIconX + 3;
}

bool Frame::OnZoomIcon(Point local) const {
    // In a frame 40 wide the icon covers columns 35 to 37.
    int x = Size().x - kZoomIconFromRight;
    return local.y == 0 && window_.State(sf::kSelected) && (window_.Flags() & wf::kZoom) &&
           local.x >= x && local.x < x + 3;
}

void Frame::Draw() {
    int w = Size().x;
    int h = Size().y;
    if (w <= 0 || h <= 0) return;
    bool active = window_.State(sf::kSelected);
    const glyphs::BoxLines& lines =
        active && !window_.Sizing() ? glyphs::kDoubleLines : glyphs::kSingleLines;
    Attr frame = window_.Sizing() ? Color(Role::kFrameIcons)
                 : active         ? Color(Role::kActiveFrame)
                                  : Color(Role::kPassiveFrame);
    Attr icons = Color(Role::kFrameIcons);
    bool closeIcon = active && (window_.Flags() & wf::kClose);
    bool zoomIcon = active && (window_.Flags() & wf::kZoom);

    DrawBuffer b(w);
    b.Fill(0, lines.horizontal, frame, w);
    b.Fill(0, lines.topLeft, frame, 1);
    b.Fill(w - 1, lines.topRight, frame, 1);
    const std::string& title = window_.Title();
    // The 12 columns held back keep the title and its two blanks clear of both icons. At width 40
    // a title of 10 characters starts at column 15, with blanks at 14 and 25; a longer one is cut
    // at 28.
    int room = std::max(0, w - 12);
    int length = std::min(static_cast<int>(title.size()), room);
    if (length > 0) {
        int x = (w - length) / 2;
        b.Fill(x - 1, ' ', frame, 1);
        b.Text(x, std::string_view(title).substr(0, length), frame);
        b.Fill(x + length, ' ', frame, 1);
    }
    if (window_.Number() != Window::kNoNumber) {
        std::string number = std::to_string(window_.Number());
        // The end is exclusive: at width 40 with a zoom icon it is 34, so a one-digit number
        // stands in column 33. Being drawn after the title, the number wins where they meet.
        int end = zoomIcon ? w - kZoomIconFromRight - 1 : w - 2;
        b.Text(end - static_cast<int>(number.size()), number, frame);
    }
    if (closeIcon) PutIcon(b, kCloseIconX, kCloseMark, frame, icons);
    if (zoomIcon)
        PutIcon(b, w - kZoomIconFromRight, window_.Zoomed() ? kUnzoomMark : kZoomMark, frame,
                icons);
    WriteLine(0, 0, w, 1, b);
    if (h == 1) return;

    b.Fill(0, ' ', Color(Role::kWindowText), w);
    b.Fill(0, lines.vertical, frame, 1);
    b.Fill(w - 1, lines.vertical, frame, 1);
    // One buffered row serves for all inner rows; a frame two rows high has none.
    WriteLine(0, 1, w, h - 2, b);

    b.Fill(0, lines.horizontal, frame, w);
    b.Fill(0, lines.bottomLeft, frame, 1);
    b.Fill(w - 1, lines.bottomRight, frame, 1);
    // These two columns are the ones StartDrag() accepts for resizing.
    if (active && (window_.Flags() & wf::kGrow)) {
        b.Fill(w - 2, glyphs::kSingleLines.horizontal, icons, 1);
        b.Fill(w - 1, glyphs::kSingleLines.bottomRight, icons, 1);
    }
    WriteLine(0, h - 1, w, 1, b);
}

void Frame::HandleEvent(Event& event) {
    if (event.what == EventType::kMouseDown) {
        StartDrag(event);
    } else if (drag_ != Drag::kNone && event.IsMouse()) {
        Track(event);
        ClearEvent(event);
    }
}

void Frame::StartDrag(Event& event) {
    Point local = MakeLocal(event.where);
    Point s = Size();
    // The icons lie in the title row, so they are tested before the double click and the move,
    // which would otherwise take their clicks.
    if (OnCloseIcon(local)) {
        drag_ = Drag::kCloseIcon;
    } else if (OnZoomIcon(local)) {
        drag_ = Drag::kZoomIcon;
    } else if (local.y == 0 && event.doubleClick && (window_.Flags() & wf::kZoom)) {
        ClearEvent(event);
        PutEvent(Event::Command(cm::kZoom, &window_));
        return;
    } else if (local.y == s.y - 1 && local.x >= s.x - 2 && (window_.Flags() & wf::kGrow)) {
        drag_ = Drag::kResize;
        // The distance from the pointer to the size: gripping a 40 by 10 window at (39, 9) gives
        // (1, 1), which Track() adds back, so the size does not jump on the first move.
        grip_ = s - local;
    } else if (local.y == 0 && (window_.Flags() & wf::kMove)) {
        drag_ = Drag::kMove;
        grip_ = local;
    } else {
        return;
    }
    SetMouseCapture(true);
    ClearEvent(event);
}

void Frame::Track(const Event& event) {
    if (Group* owner = window_.Owner()) {
        // Measured in the owner's coordinates, because the frame's own shift with the window
        // during the drag.
        Point pointer = owner->MakeLocal(event.where);
        if (drag_ == Drag::kMove) {
            Point topLeft = pointer - grip_;
            window_.Place(Rect(topLeft, topLeft + window_.Size()));
        } else if (drag_ == Drag::kResize) {
            window_.ResizeTo(pointer - window_.Origin() + grip_);
        }
    }
    if (event.what != EventType::kMouseUp) return;
    // The drag state and the capture are dropped first; the icon's command is queued only if the
    // button came up over the icon it went down on.
    Drag ended = drag_;
    drag_ = Drag::kNone;
    SetMouseCapture(false);
    Point local = MakeLocal(event.where);
    if (ended == Drag::kCloseIcon && OnCloseIcon(local))
        PutEvent(Event::Command(cm::kClose, &window_));
    else if (ended == Drag::kZoomIcon && OnZoomIcon(local))
        PutEvent(Event::Command(cm::kZoom, &window_));
}

}  // namespace ui
