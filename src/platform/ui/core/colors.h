#pragma once
// Text attributes of the 16-colour text screen: foreground in the low nibble, background
// in the high nibble.
#include <cstdint>

namespace ui {

using Attr = std::uint8_t;

enum Color : std::uint8_t {
    kBlack,
    kBlue,
    kGreen,
    kCyan,
    kRed,
    kMagenta,
    kBrown,
    kLightGray,
    kDarkGray,
    kLightBlue,
    kLightGreen,
    kLightCyan,
    kLightRed,
    kLightMagenta,
    kYellow,
    kWhite,
};

constexpr Attr MakeAttr(Color foreground, Color background) {
    return static_cast<Attr>(background << 4 | foreground);
}

}  // namespace ui
