/*
 * Shows the free heap total and remembers the figure drawn, so that Update can compare the current
 * total with what is on the screen.
 */
#include "shell/free_memory_view.h"

#include <cstdio>
#include <string>

#include "platform/ui/core/palette.h"

namespace shell {

FreeMemoryView::FreeMemoryView(const ui::Rect& bounds, const os::HeapBudget& heap)
    : View(bounds), heap_(heap) {
    SetGrowMode(ui::gf::kAll);
}

void FreeMemoryView::Draw() {
    // Stored in Draw itself, so a redraw from elsewhere also brings the remembered figure up to
    // date.
    lastValue_ = static_cast<std::int32_t>(heap_.FreeTotal());
    // Room enough for a 32-bit value, at most 11 characters with its sign.
    char figure[16];
    std::snprintf(figure, sizeof figure, "%7ld", static_cast<long>(lastValue_));
    ui::Attr attr = ui::BarColor(ui::BarRole::kNormal);
    ui::DrawBuffer b(Size().x);
    b.Fill(0, ' ', attr, Size().x);
    b.Text(0, std::string("Freier Speicher :") + figure, attr);
    WriteLine(0, 0, Size().x, 1, b);
}

void FreeMemoryView::Update() {
    if (static_cast<std::int32_t>(heap_.FreeTotal()) != lastValue_) DrawView();
}

}  // namespace shell
