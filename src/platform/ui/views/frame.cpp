#include "platform/ui/views/frame.h"

#include <algorithm>
#include <string>

#include "platform/ui/core/commands.h"
#include "platform/ui/views/window.h"

namespace ui {
namespace {

struct Lines {
    std::uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};
constexpr Lines kSingle = {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
constexpr Lines kDouble = {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
constexpr std::uint8_t kCloseMark = 0xFE;   // ■
constexpr std::uint8_t kZoomMark = 0x18;    // ↑
constexpr std::uint8_t kUnzoomMark = 0x12;  // ↕
constexpr int kCloseIconX = 2;
constexpr int kZoomIconFromRight = 5;

void PutIcon(DrawBuffer& b, int x, std::uint8_t mark, Attr frame, Attr icon) {
    b.fill(x, '[', frame, 1);
    b.fill(x + 1, mark, icon, 1);
    b.fill(x + 2, ']', frame, 1);
}

}  // namespace

Frame::Frame(Window& window) : View(window.extent()), window_(window) {
    setGrowMode(gf::kHiX | gf::kHiY);
}

bool Frame::onCloseIcon(Point local) const {
    return local.y == 0 && window_.state(sf::kSelected) && (window_.flags() & wf::kClose) &&
           local.x >= kCloseIconX && local.x < kCloseIconX + 3;
}

bool Frame::onZoomIcon(Point local) const {
    int x = size().x - kZoomIconFromRight;
    return local.y == 0 && window_.state(sf::kSelected) && (window_.flags() & wf::kZoom) &&
           local.x >= x && local.x < x + 3;
}

void Frame::draw() {
    int w = size().x;
    int h = size().y;
    if (w <= 0 || h <= 0) return;
    bool active = window_.state(sf::kSelected);
    const Lines& lines = active && !window_.sizing() ? kDouble : kSingle;
    Attr frame = window_.sizing() ? color(Role::kFrameIcons)
                 : active         ? color(Role::kActiveFrame)
                                  : color(Role::kPassiveFrame);
    Attr icons = color(Role::kFrameIcons);
    bool closeIcon = active && (window_.flags() & wf::kClose);
    bool zoomIcon = active && (window_.flags() & wf::kZoom);

    DrawBuffer b(w);
    b.fill(0, lines.horizontal, frame, w);
    b.fill(0, lines.topLeft, frame, 1);
    b.fill(w - 1, lines.topRight, frame, 1);
    const std::string& title = window_.title();
    int room = std::max(0, w - 12);
    int length = std::min(static_cast<int>(title.size()), room);
    if (length > 0) {
        int x = (w - length) / 2;
        b.fill(x - 1, ' ', frame, 1);
        b.text(x, std::string_view(title).substr(0, length), frame);
        b.fill(x + length, ' ', frame, 1);
    }
    if (window_.number() != Window::kNoNumber) {
        std::string number = std::to_string(window_.number());
        int end = zoomIcon ? w - kZoomIconFromRight - 1 : w - 2;
        b.text(end - static_cast<int>(number.size()), number, frame);
    }
    if (closeIcon) PutIcon(b, kCloseIconX, kCloseMark, frame, icons);
    if (zoomIcon)
        PutIcon(b, w - kZoomIconFromRight, window_.zoomed() ? kUnzoomMark : kZoomMark, frame,
                icons);
    writeLine(0, 0, w, 1, b);
    if (h == 1) return;

    b.fill(0, ' ', color(Role::kPassiveFrame), w);
    b.fill(0, lines.vertical, frame, 1);
    b.fill(w - 1, lines.vertical, frame, 1);
    writeLine(0, 1, w, h - 2, b);

    b.fill(0, lines.horizontal, frame, w);
    b.fill(0, lines.bottomLeft, frame, 1);
    b.fill(w - 1, lines.bottomRight, frame, 1);
    if (active && (window_.flags() & wf::kGrow)) {
        b.fill(w - 2, kSingle.horizontal, icons, 1);
        b.fill(w - 1, kSingle.bottomRight, icons, 1);
    }
    writeLine(0, h - 1, w, 1, b);
}

void Frame::handleEvent(Event& event) {
    if (event.what == EventType::kMouseDown) {
        startDrag(event);
    } else if (drag_ != Drag::kNone && event.isMouse()) {
        track(event);
        clearEvent(event);
    }
}

void Frame::startDrag(Event& event) {
    Point local = makeLocal(event.where);
    Point s = size();
    if (onCloseIcon(local)) {
        drag_ = Drag::kCloseIcon;
    } else if (onZoomIcon(local)) {
        drag_ = Drag::kZoomIcon;
    } else if (local.y == s.y - 1 && local.x >= s.x - 2 && (window_.flags() & wf::kGrow)) {
        drag_ = Drag::kResize;
        grip_ = s - local;
    } else if (local.y == 0 && (window_.flags() & wf::kMove)) {
        drag_ = Drag::kMove;
        grip_ = local;
    } else {
        return;
    }
    setMouseCapture(true);
    clearEvent(event);
}

void Frame::track(const Event& event) {
    if (Group* owner = window_.owner()) {
        Point pointer = owner->makeLocal(event.where);
        if (drag_ == Drag::kMove) {
            Point topLeft = pointer - grip_;
            window_.place(Rect(topLeft, topLeft + window_.size()));
        } else if (drag_ == Drag::kResize) {
            window_.resizeTo(pointer - window_.origin() + grip_);
        }
    }
    if (event.what != EventType::kMouseUp) return;
    Drag ended = drag_;
    drag_ = Drag::kNone;
    setMouseCapture(false);
    Point local = makeLocal(event.where);
    if (ended == Drag::kCloseIcon && onCloseIcon(local))
        putEvent(Event::Command(cm::kClose, &window_));
    else if (ended == Drag::kZoomIcon && onZoomIcon(local))
        putEvent(Event::Command(cm::kZoom, &window_));
}

}  // namespace ui
