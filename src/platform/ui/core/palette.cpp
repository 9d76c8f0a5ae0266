/*
 * Holds the colour tables of the windows and the bars and answers lookups in them. MakeScheme
 * turns two colours and three attributes into a full table, and SchemeOf picks one of the three
 * tables made with it; BarColor reads a separate one. The tables are built at compile time and
 * never change, so a reference from SchemeOf stays valid while the program runs.
 */
#include "platform/ui/core/palette.h"

namespace ui {
namespace {

// Frame, scroll bar and scroller colours differ by scheme; controls and the window's own
// texts sit on the window's background colour where they have no field of their own.
consteval ColorScheme MakeScheme(Color background, Color passive, Attr scrollBar,
                                 Attr scrollerNormal, Attr scrollerSelected) {
    // ByRole checks each entry against its position, so a new role needs its entry at the same
    // place here as in Role. Changing passive recolours the passive frame, static text, normal
    // labels and window text together.
    return ColorScheme::ByRole({
        {Role::kPassiveFrame, MakeAttr(passive, background)},
        {Role::kActiveFrame, MakeAttr(kWhite, background)},
        {Role::kFrameIcons, MakeAttr(kLightGreen, background)},
        {Role::kScrollBarPage, scrollBar},
        {Role::kScrollBarControls, scrollBar},
        {Role::kScrollerNormal, scrollerNormal},
        {Role::kScrollerSelected, scrollerSelected},
        {Role::kStaticText, MakeAttr(passive, background)},
        {Role::kLabelNormal, MakeAttr(passive, background)},
        {Role::kLabelSelected, MakeAttr(kWhite, background)},  // its control has the focus
        {Role::kLabelShortcut, MakeAttr(kYellow, background)},
        {Role::kButtonNormal, MakeAttr(kBlack, kGreen)},
        {Role::kButtonDefault, MakeAttr(kLightCyan, kGreen)},
        {Role::kButtonSelected, MakeAttr(kWhite, kGreen)},
        {Role::kButtonShortcut, MakeAttr(kYellow, kGreen)},
        {Role::kButtonShadow, MakeAttr(kBlack, background)},
        {Role::kClusterNormal, MakeAttr(kBlack, kCyan)},
        {Role::kClusterSelected, MakeAttr(kWhite, kCyan)},
        {Role::kClusterShortcut, MakeAttr(kYellow, kCyan)},
        {Role::kInputNormal, MakeAttr(kWhite, kBlue)},
        {Role::kInputSelected, MakeAttr(kBlack, kCyan)},
        {Role::kInputArrows, MakeAttr(kLightGreen, kBlue)},
        {Role::kWindowText, MakeAttr(passive, background)},
        {Role::kWindowTitle, MakeAttr(kYellow, background)},
        {Role::kWindowHighlight, MakeAttr(kLightGreen, background)},
        {Role::kWindowHint, MakeAttr(kWhite, background)},
    });
}

constexpr ColorScheme kBlueScheme =
    MakeScheme(kBlue, kLightGray, MakeAttr(kBlue, kCyan), MakeAttr(kYellow, kBlue),
               MakeAttr(kBlue, kLightGray));
constexpr ColorScheme kCyanScheme = MakeScheme(kCyan, kLightGray, MakeAttr(kCyan, kBlue),
                                               MakeAttr(kBlack, kCyan), MakeAttr(kWhite, kBlue));
// Passive is black here, not light gray as in the other two schemes: light gray text on this
// background would be invisible.
constexpr ColorScheme kGrayScheme =
    MakeScheme(kLightGray, kBlack, MakeAttr(kCyan, kBlue), MakeAttr(kBlack, kLightGray),
               MakeAttr(kWhite, kBlue));

// Each shortcut entry has the background of the entry before it, so a shortcut letter blends into
// its item whether selected or not.
constexpr auto kBarColors = RoleColors<BarRole>::ByRole({
    {BarRole::kNormal, MakeAttr(kBlack, kLightGray)},
    {BarRole::kShortcut, MakeAttr(kRed, kLightGray)},
    {BarRole::kSelected, MakeAttr(kBlack, kGreen)},
    {BarRole::kSelectedShortcut, MakeAttr(kRed, kGreen)},
    {BarRole::kDesktop, MakeAttr(kBlue, kLightGray)},
});

}  // namespace

const ColorScheme& SchemeOf(SchemeKind kind) {
    switch (kind) {
        case SchemeKind::kCyan:
            return kCyanScheme;
        case SchemeKind::kGray:
            return kGrayScheme;
        // Blue leaves the switch to share the final return, which also covers a value outside the
        // enumeration. Without a default label, compilers can warn about a new kind that has no
        // case.
        case SchemeKind::kBlue:
            break;
    }
    return kBlueScheme;
}

Attr BarColor(BarRole role) {
    // The index is not checked, so role must be below kCount.
    return kBarColors[role];
}

}  // namespace ui
