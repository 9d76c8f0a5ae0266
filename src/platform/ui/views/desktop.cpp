#include "platform/ui/views/desktop.h"

namespace ui {

Desktop::Desktop(const Rect& bounds) : Group(bounds) {
    setOptions(of::kSelectable);
    setGrowMode(gf::kHiX | gf::kHiY);
    insert(std::make_unique<DesktopBackground>(extent()));
}

DesktopBackground::DesktopBackground(const Rect& bounds) : View(bounds) {
    setGrowMode(gf::kHiX | gf::kHiY);
}

void DesktopBackground::draw() {
    DrawBuffer b(size().x);
    b.fill(0, kPattern, BarColor(BarRole::kDesktop), size().x);
    writeLine(0, 0, size().x, size().y, b);
}

}  // namespace ui
