#pragma once
// Colours by role. Every window has one of three colour schemes (blue, cyan, gray), an
// attribute for each role its views draw in; the menu bar, the status line and the desktop
// use the application's own bar colours. Both are built role by role, so that a role left
// out, given twice or out of its place does not compile.
#include <array>
#include <cstddef>
#include <cstdint>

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
    // What a window shows inside, by meaning rather than by the part that shares its colour.
    kWindowText,       // plain text, and the blanks of the interior
    kWindowTitle,      // a heading inside the window
    kWindowHighlight,  // text that is to stand out
    kWindowHint,       // a hint to the user
    kCount,
};

enum class BarRole : std::uint8_t {
    kNormal,  // menu bar, menu boxes, status line and the gadgets over them
    kShortcut,
    kSelected,
    kSelectedShortcut,
    kDesktop,
    kCount,
};

// An attribute for every role of the enumeration R.
template <class R>
class RoleColors {
public:
    static constexpr std::size_t kRoles = static_cast<std::size_t>(R::kCount);
    struct Entry {
        R role;
        Attr attr;
    };

    // The colours from one entry per role, in the order of R.
    template <std::size_t N>
    static consteval RoleColors ByRole(const Entry (&entries)[N]) {
        static_assert(N == kRoles, "one colour for every role");
        RoleColors colors;
        for (std::size_t i = 0; i < N; ++i) {
            if (entries[i].role != static_cast<R>(i)) RolesOutOfOrder();
            colors.attrs_[i] = entries[i].attr;
        }
        return colors;
    }

    constexpr Attr operator[](R role) const { return attrs_[static_cast<std::size_t>(role)]; }

private:
    // Not constant: reaching it while building colours stops the compilation.
    static void RolesOutOfOrder() {}

    std::array<Attr, kRoles> attrs_{};
};

using ColorScheme = RoleColors<Role>;

enum class SchemeKind : std::uint8_t { kBlue, kCyan, kGray };

const ColorScheme& SchemeOf(SchemeKind kind);
inline Attr SchemeColor(SchemeKind kind, Role role) {
    return SchemeOf(kind)[role];
}

Attr BarColor(BarRole role);

}  // namespace ui
