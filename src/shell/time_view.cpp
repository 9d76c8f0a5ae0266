/*
 * Shows the time of day in two separate steps. Update, called from VeltronApp::Idle, reads the
 * clock, stores the time and its text and has the view drawn. Draw paints only the stored text, so
 * a redraw for another reason repeats the last stored time.
 */
#include "shell/time_view.h"

#include "platform/ui/core/palette.h"

namespace shell {
namespace {

std::string TwoDigits(std::uint16_t value) {
    std::string digits = std::to_string(value);
    return digits.size() == 1 ? "0" + digits : digits;
}

}  // namespace

TimeView::TimeView(const ui::Rect& bounds, os::Clock& clock) : View(bounds), clock_(clock) {
    SetGrowMode(ui::gf::kLoX | ui::gf::kHiX);
}

std::string TimeView::FormatTimeText(std::uint16_t hour, std::uint16_t minute,
                                     std::uint16_t second) {
    return TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
}

void TimeView::Draw() {
    ui::Attr attr = ui::BarColor(ui::BarRole::kNormal);
    ui::DrawBuffer b(Size().x);
    b.Fill(0, ' ', attr, Size().x);
    b.Text(0, timeText_, attr);
    WriteLine(0, 0, Size().x, 1, b);
}

void TimeView::Update() {
    os::DateTime now = clock_.Now();
    // The difference wraps at 16 bits, so going from 59 to 0 gives 65477 rather than -59 and still
    // counts as a change. From the unset 0xFFFF to second 30 it gives 31.
    if (static_cast<std::uint16_t>(now.second - lastTime_.second) < refresh_) return;
    lastTime_.hour = now.hour;
    lastTime_.minute = now.minute;
    lastTime_.second = now.second;
    timeText_ = FormatTimeText(now.hour, now.minute, now.second).substr(0, kMaxTextLength);
    DrawView();
}

}  // namespace shell
