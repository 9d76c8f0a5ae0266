#include "platform/ui/terminal/terminal_colors.h"

namespace ui {
namespace {

// The text screen's colour order (blue first) in the terminals' order (red first).
constexpr std::array<int, 8> kTerminalColor = {0, 4, 2, 6, 1, 5, 3, 7};

bool Bright(int color) {
    return color >= 8;
}

// Without colours: the fields that mark a selection or a control are reversed; the red and
// bright foregrounds (hot letters, active frames, focused labels) are bold. Dark grey, the
// shadow's colour, stays plain.
TerminalLook MonochromeLook(int foreground, int background) {
    TerminalLook look;
    look.reverse = background == kGreen || background == kCyan || background == kRed ||
                   background == kMagenta || background == kBrown;
    look.bold = foreground == kRed || (Bright(foreground) && foreground != kDarkGray);
    return look;
}

}  // namespace

TerminalLook LookOf(Attr attr, ColorDepth depth) {
    const int foreground = attr & 0x0F;
    const int background = (attr >> 4) & 0x07;
    if (depth == ColorDepth::kMonochrome) return MonochromeLook(foreground, background);
    TerminalLook look;
    look.foreground = kTerminalColor[foreground & 7];
    look.background = kTerminalColor[background];
    if (Bright(foreground)) {
        if (depth == ColorDepth::kSixteen)
            look.foreground += 8;
        else
            look.bold = true;
    }
    return look;
}

ColorPairs::Pair ColorPairs::For(int foreground, int background) {
    if (foreground < 0 || foreground >= kColors || background < 0 || background >= kColors)
        return {};
    int& number = numbers_[static_cast<std::size_t>(foreground) * kColors +
                           static_cast<std::size_t>(background)];
    if (number != 0) return {number, false};
    if (given_ + 1 >= pairCount_) return {};
    number = ++given_;
    return {number, true};
}

}  // namespace ui
