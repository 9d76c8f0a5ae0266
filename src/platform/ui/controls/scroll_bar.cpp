/*
 * Keeps a value within a range and shows it as a thumb on a track. Keys, wheel, clicks and
 * dragging all end in SetParams, which clamps, stores and announces the value. ThumbPosition turns
 * the value into a cell, and ValueAt turns a cell back into a value while dragging.
 */
#include "platform/ui/controls/scroll_bar.h"

#include <algorithm>

#include "platform/ui/core/commands.h"
#include "platform/ui/core/glyphs.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/views/group.h"

namespace ui {
namespace {
constexpr std::uint8_t kTrack = glyphs::kMediumShade;
constexpr std::uint8_t kThumb = glyphs::kSquare;
}  // namespace

ScrollBar::ScrollBar(const Rect& bounds) : View(bounds) {
    SetOptions(of::kPostProcess);
}

void ScrollBar::SetParams(int value, int min, int max, int pageStep, int arrowStep) {
    // A reversed range collapses to min, because std::clamp needs ordered bounds.
    max = std::max(max, min);
    value = std::clamp(value, min, max);
    bool changed = value != value_;
    value_ = value;
    min_ = min;
    max_ = max;
    pageStep_ = std::max(pageStep, 1);
    arrowStep_ = std::max(arrowStep, 1);
    // The notice is sent once all fields are stored, so a handler reading the bar sees the new
    // state. It is a direct call, handled before SetParams returns. A change of range or steps
    // alone sends nothing.
    if (changed && Owner()) {
        Event notice = Event::Broadcast(cm::kScrollBarChanged, this);
        Owner()->HandleEvent(notice);
    }
}

int ScrollBar::ThumbPosition() const {
    int track = Length() - 3;  // cells between the arrows, less the thumb
    if (track <= 0 || max_ == min_) return 1;
    // On 10 cells the track is 7: value 50 of 0 to 100 gives 1 + 350 / 100 = 4. The product is
    // computed in long long because it can exceed an int.
    return 1 + static_cast<int>(static_cast<long long>(value_ - min_) * track / (max_ - min_));
}

int ScrollBar::ValueAt(int position) const {
    int track = Length() - 3;
    // With no track to move along, dragging keeps the value, and the division by track is avoided.
    if (track <= 0) return value_;
    position = std::clamp(position - 1, 0, track);
    // Half the track is added to round to the nearest value. On 10 cells with range 0 to 100, cell
    // 4 gives 303 / 7 = 43, which ThumbPosition puts back in cell 4; 42 would land in cell 3.
    return min_ +
           static_cast<int>((static_cast<long long>(position) * (max_ - min_) + track / 2) / track);
}

void ScrollBar::Draw() {
    int n = Length();
    if (n <= 0) return;
    Attr page = Color(Role::kScrollBarPage);
    Attr controls = Color(Role::kScrollBarControls);
    DrawBuffer b(n);
    b.Fill(0, kTrack, page, n);
    b.Fill(0, Vertical() ? glyphs::kTriangleUp : glyphs::kTriangleLeft, controls, 1);
    b.Fill(n - 1, Vertical() ? glyphs::kTriangleDown : glyphs::kTriangleRight, controls, 1);
    if (n > 2) b.Fill(ThumbPosition(), kThumb, controls, 1);
    if (!Vertical()) {
        WriteLine(0, 0, n, 1, b);
        return;
    }
    // The bar was built as a row, so a vertical one is written out one cell per line.
    for (int y = 0; y < n; ++y) {
        DrawBuffer cell(1);
        cell.Fill(0, b[y].ch, b[y].attr, 1);
        WriteLine(0, y, 1, 1, cell);
    }
}

// Returns true for each key of the bar's direction, even when the value is already at its limit,
// so the key is consumed there too.
bool ScrollBar::KeyStep(std::uint16_t code) {
    if (Vertical()) {
        switch (code) {
            case keys::kUp:
                SetValue(value_ - arrowStep_);
                return true;
            case keys::kDown:
                SetValue(value_ + arrowStep_);
                return true;
            case keys::kPgUp:
                SetValue(value_ - pageStep_);
                return true;
            case keys::kPgDn:
                SetValue(value_ + pageStep_);
                return true;
            case keys::kCtrlPgUp:
                SetValue(min_);
                return true;
            case keys::kCtrlPgDn:
                SetValue(max_);
                return true;
            default:
                return false;
        }
    }
    switch (code) {
        case keys::kLeft:
            SetValue(value_ - arrowStep_);
            return true;
        case keys::kRight:
            SetValue(value_ + arrowStep_);
            return true;
        case keys::kCtrlLeft:
            SetValue(value_ - pageStep_);
            return true;
        case keys::kCtrlRight:
            SetValue(value_ + pageStep_);
            return true;
        case keys::kHome:
            SetValue(min_);
            return true;
        case keys::kEnd:
            SetValue(max_);
            return true;
        default:
            return false;
    }
}

void ScrollBar::HandleEvent(Event& event) {
    if (event.what == EventType::kKeyDown) {
        // A hidden bar must not take keys from other views.
        if (State(sf::kVisible) && KeyStep(event.keyCode)) ClearEvent(event);
        return;
    }
    if (event.what == EventType::kMouseWheel) {
        Wheel(event.wheel);
        ClearEvent(event);
        return;
    }
    if (!event.IsMouse()) return;
    Point local = MakeLocal(event.where);
    // During a drag this can lie beyond either end; ValueAt clamps it.
    int position = Vertical() ? local.y : local.x;
    if (event.what == EventType::kMouseDown) {
        int thumb = ThumbPosition();
        if (position <= 0)
            SetValue(value_ - arrowStep_);
        else if (position >= Length() - 1)
            SetValue(value_ + arrowStep_);
        else if (position < thumb)
            SetValue(value_ - pageStep_);
        else if (position > thumb)
            SetValue(value_ + pageStep_);
        else {
            // Pressing the thumb changes nothing yet; the value follows from the next mouse event.
            draggingThumb_ = true;
            SetMouseCapture(true);
        }
        ClearEvent(event);
    } else if (draggingThumb_) {
        // The release sets the value from its own position too, before the drag ends.
        SetValue(ValueAt(position));
        if (event.what == EventType::kMouseUp) {
            draggingThumb_ = false;
            SetMouseCapture(false);
        }
        ClearEvent(event);
    }
}

}  // namespace ui
