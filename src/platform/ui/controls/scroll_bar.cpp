#include "platform/ui/controls/scroll_bar.h"

#include <algorithm>

#include "platform/ui/core/commands.h"
#include "platform/ui/views/group.h"
#include "platform/ui/core/keys.h"

namespace ui {
namespace {
constexpr std::uint8_t kTrack = 0xB1;  // ▒
constexpr std::uint8_t kThumb = 0xFE;  // ■
}  // namespace

ScrollBar::ScrollBar(const Rect& bounds) : View(bounds) {
    setOptions(of::kPostProcess);
}

void ScrollBar::setParams(int value, int min, int max, int pageStep, int arrowStep) {
    max = std::max(max, min);
    value = std::clamp(value, min, max);
    bool changed = value != value_;
    value_ = value;
    min_ = min;
    max_ = max;
    pageStep_ = std::max(pageStep, 1);
    arrowStep_ = std::max(arrowStep, 1);
    if (changed && owner()) {
        Event notice = Event::Broadcast(cm::kScrollBarChanged, this);
        owner()->handleEvent(notice);
    }
}

int ScrollBar::thumbPosition() const {
    int track = length() - 3;  // cells between the arrows, less the thumb
    if (track <= 0 || max_ == min_) return 1;
    return 1 + static_cast<int>(static_cast<long long>(value_ - min_) * track / (max_ - min_));
}

int ScrollBar::valueAt(int position) const {
    int track = length() - 3;
    if (track <= 0) return value_;
    position = std::clamp(position - 1, 0, track);
    return min_ +
           static_cast<int>((static_cast<long long>(position) * (max_ - min_) + track / 2) / track);
}

void ScrollBar::draw() {
    int n = length();
    if (n <= 0) return;
    Attr page = color(Role::kScrollBarPage);
    Attr controls = color(Role::kScrollBarControls);
    DrawBuffer b(n);
    b.fill(0, kTrack, page, n);
    b.fill(0, vertical() ? 0x1E : 0x11, controls, 1);      // ▲ or ◄
    b.fill(n - 1, vertical() ? 0x1F : 0x10, controls, 1);  // ▼ or ►
    if (n > 2) b.fill(thumbPosition(), kThumb, controls, 1);
    if (!vertical()) {
        writeLine(0, 0, n, 1, b);
        return;
    }
    for (int y = 0; y < n; ++y) {
        DrawBuffer cell(1);
        cell.fill(0, b[y].ch, b[y].attr, 1);
        writeLine(0, y, 1, 1, cell);
    }
}

bool ScrollBar::keyStep(std::uint16_t code) {
    if (vertical()) {
        switch (code) {
            case keys::kUp:
                setValue(value_ - arrowStep_);
                return true;
            case keys::kDown:
                setValue(value_ + arrowStep_);
                return true;
            case keys::kPgUp:
                setValue(value_ - pageStep_);
                return true;
            case keys::kPgDn:
                setValue(value_ + pageStep_);
                return true;
            case keys::kCtrlPgUp:
                setValue(min_);
                return true;
            case keys::kCtrlPgDn:
                setValue(max_);
                return true;
            default:
                return false;
        }
    }
    switch (code) {
        case keys::kLeft:
            setValue(value_ - arrowStep_);
            return true;
        case keys::kRight:
            setValue(value_ + arrowStep_);
            return true;
        case keys::kCtrlLeft:
            setValue(value_ - pageStep_);
            return true;
        case keys::kCtrlRight:
            setValue(value_ + pageStep_);
            return true;
        case keys::kHome:
            setValue(min_);
            return true;
        case keys::kEnd:
            setValue(max_);
            return true;
        default:
            return false;
    }
}

void ScrollBar::handleEvent(Event& event) {
    if (event.what == EventType::kKeyDown) {
        if (state(sf::kVisible) && keyStep(event.keyCode)) clearEvent(event);
        return;
    }
    if (!event.isMouse()) return;
    Point local = makeLocal(event.where);
    int position = vertical() ? local.y : local.x;
    if (event.what == EventType::kMouseDown) {
        int thumb = thumbPosition();
        if (position <= 0)
            setValue(value_ - arrowStep_);
        else if (position >= length() - 1)
            setValue(value_ + arrowStep_);
        else if (position < thumb)
            setValue(value_ - pageStep_);
        else if (position > thumb)
            setValue(value_ + pageStep_);
        else {
            draggingThumb_ = true;
            setMouseCapture(true);
        }
        clearEvent(event);
    } else if (draggingThumb_) {
        setValue(valueAt(position));
        if (event.what == EventType::kMouseUp) {
            draggingThumb_ = false;
            setMouseCapture(false);
        }
        clearEvent(event);
    }
}

}  // namespace ui
