#pragma once
// How a cell's 16-colour text attribute appears on a terminal with fewer means: with 16
// colours or more as it is; with 8 colours the bright foregrounds become bold; without
// colours the selections (the green and cyan fields of bars, buttons and clusters) show in
// reverse video and the hot letters and bright texts in bold. Colour pairs are made for
// the colour combinations actually shown, as far as the terminal has pairs.
#include <array>
#include <cstdint>

#include "platform/ui/core/colors.h"

namespace ui {

enum class ColorDepth : std::uint8_t { kMonochrome, kEight, kSixteen };

// Colours as terminals number them (and the curses library with them): 0 black, 1 red,
// 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white; 8 to 15 their bright forms.
struct TerminalLook {
    int foreground = -1;  // -1 on a monochrome terminal
    int background = -1;
    bool bold = false;
    bool reverse = false;
    friend bool operator==(const TerminalLook&, const TerminalLook&) = default;
};

TerminalLook LookOf(Attr attr, ColorDepth depth);

// Pair numbers for foreground and background colours, given out in the order they are
// first asked for, from 1 up to the last pair the terminal has; 0 (the terminal's own
// colours) once they are all taken.
class ColorPairs {
public:
    explicit ColorPairs(int pairCount) : pairCount_(pairCount) {}

    struct Pair {
        int number = 0;
        bool isNew = false;  // the terminal must be told its colours
    };
    Pair For(int foreground, int background);

private:
    static constexpr int kColors = 16;
    int pairCount_;
    int given_ = 0;
    std::array<int, kColors * kColors> numbers_{};  // 0: none yet
};

}  // namespace ui
