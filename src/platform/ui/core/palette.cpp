#include "platform/ui/core/palette.h"

namespace ui {
namespace {

// Frame, scroll bar and scroller colours differ by scheme; controls sit on the
// window's background colour where they have no field of their own.
constexpr ColorScheme MakeScheme(Color background, Color passive, Attr scrollBar,
                                 Attr scrollerNormal, Attr scrollerSelected) {
    return {
        MakeAttr(passive, background),      // passive frame
        MakeAttr(kWhite, background),       // active frame
        MakeAttr(kLightGreen, background),  // frame icons
        scrollBar,                          // scroll bar page
        scrollBar,                          // scroll bar controls
        scrollerNormal,                     // scroller normal text
        scrollerSelected,                   // scroller selected text
        MakeAttr(passive, background),      // static text
        MakeAttr(passive, background),      // label
        MakeAttr(kWhite, background),       // label of the focused control
        MakeAttr(kYellow, background),      // label shortcut
        MakeAttr(kBlack, kGreen),           // button
        MakeAttr(kLightCyan, kGreen),       // default button
        MakeAttr(kWhite, kGreen),           // focused button
        MakeAttr(kYellow, kGreen),          // button shortcut
        MakeAttr(kBlack, background),       // button shadow
        MakeAttr(kBlack, kCyan),            // cluster
        MakeAttr(kWhite, kCyan),            // cluster, focused item
        MakeAttr(kYellow, kCyan),           // cluster shortcut
        MakeAttr(kWhite, kBlue),            // input line
        MakeAttr(kBlack, kCyan),            // input line, selected text
        MakeAttr(kLightGreen, kBlue),       // input line arrows
    };
}

constexpr ColorScheme kBlueScheme =
    MakeScheme(kBlue, kLightGray, MakeAttr(kBlue, kCyan), MakeAttr(kYellow, kBlue),
               MakeAttr(kBlue, kLightGray));
constexpr ColorScheme kCyanScheme = MakeScheme(kCyan, kLightGray, MakeAttr(kCyan, kBlue),
                                               MakeAttr(kBlack, kCyan), MakeAttr(kWhite, kBlue));
constexpr ColorScheme kGrayScheme =
    MakeScheme(kLightGray, kBlack, MakeAttr(kCyan, kBlue), MakeAttr(kBlack, kLightGray),
               MakeAttr(kWhite, kBlue));

constexpr std::array<Attr, 5> kBarColors = {
    MakeAttr(kBlack, kLightGray),  // normal
    MakeAttr(kRed, kLightGray),    // shortcut
    MakeAttr(kBlack, kGreen),      // selected
    MakeAttr(kRed, kGreen),        // selected shortcut
    MakeAttr(kBlue, kLightGray),   // desktop
};

}  // namespace

const ColorScheme& SchemeOf(SchemeKind kind) {
    switch (kind) {
        case SchemeKind::kCyan:
            return kCyanScheme;
        case SchemeKind::kGray:
            return kGrayScheme;
        case SchemeKind::kBlue:
            break;
    }
    return kBlueScheme;
}

Attr BarColor(BarRole role) {
    return kBarColors[static_cast<std::size_t>(role)];
}

}  // namespace ui
