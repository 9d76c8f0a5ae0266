#include "shell/free_memory_view.h"

#include <cstdio>
#include <string>

#include "platform/ui/core/palette.h"

namespace shell {

FreeMemoryView::FreeMemoryView(const ui::Rect& bounds, const os::HeapBudget& heap)
    : View(bounds), heap_(heap) {
    setGrowMode(ui::gf::kAll);
}

void FreeMemoryView::draw() {
    lastValue_ = static_cast<std::int32_t>(heap_.freeTotal());
    char figure[16];
    std::snprintf(figure, sizeof figure, "%7ld", static_cast<long>(lastValue_));
    ui::Attr attr = ui::BarColor(ui::BarRole::kNormal);
    ui::DrawBuffer b(size().x);
    b.fill(0, ' ', attr, size().x);
    b.text(0, std::string("Freier Speicher :") + figure, attr);
    writeLine(0, 0, size().x, 1, b);
}

void FreeMemoryView::Update() {
    if (static_cast<std::int32_t>(heap_.freeTotal()) != lastValue_) drawView();
}

}  // namespace shell
