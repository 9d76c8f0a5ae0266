/*
 * Inserts a pattern-filled background as the first child, so windows added later draw over it;
 * both views follow their owner's right and bottom edges when it resizes.
 */
#include "platform/ui/views/desktop.h"

namespace ui {

Desktop::Desktop(const Rect& bounds) : Group(bounds) {
    SetOptions(of::kSelectable);
    SetGrowMode(gf::kHiX | gf::kHiY);
    Insert(std::make_unique<DesktopBackground>(Extent()));
}

DesktopBackground::DesktopBackground(const Rect& bounds) : View(bounds) {
    SetGrowMode(gf::kHiX | gf::kHiY);
}

void DesktopBackground::Draw() {
    DrawBuffer b(Size().x);
    b.Fill(0, kPattern, BarColor(BarRole::kDesktop), Size().x);
    WriteLine(0, 0, Size().x, Size().y, b);
}

}  // namespace ui
