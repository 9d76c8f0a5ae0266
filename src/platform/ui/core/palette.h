#pragma once
// Colours by role. Every window has one of three colour schemes (blue, cyan, gray), a flat
// table of attributes indexed by role; the menu bar, the status line and the desktop use
// the application's own bar colours.
#include <array>
#include <cstddef>

#include "platform/ui/core/colors.h"

namespace ui {

enum class Role : std::uint8_t {
    kPassiveFrame,
    kActiveFrame,
    kFrameIcons,
    kScrollBarPage,
    kScrollBarControls,
    kScrollerNormal,
    kScrollerSelected,
    kStaticText,
    kLabelNormal,
    kLabelSelected,
    kLabelShortcut,
    kButtonNormal,
    kButtonDefault,
    kButtonSelected,
    kButtonShortcut,
    kButtonShadow,
    kClusterNormal,
    kClusterSelected,
    kClusterShortcut,
    kInputNormal,
    kInputSelected,
    kInputArrows,
    kCount,
};

using ColorScheme = std::array<Attr, static_cast<std::size_t>(Role::kCount)>;

enum class SchemeKind : std::uint8_t { kBlue, kCyan, kGray };

const ColorScheme& SchemeOf(SchemeKind kind);
inline Attr SchemeColor(SchemeKind kind, Role role) {
    return SchemeOf(kind)[static_cast<std::size_t>(role)];
}

enum class BarRole : std::uint8_t {
    kNormal,  // menu bar, menu boxes, status line and the gadgets over them
    kShortcut,
    kSelected,
    kSelectedShortcut,
    kDesktop,
};

Attr BarColor(BarRole role);

}  // namespace ui
