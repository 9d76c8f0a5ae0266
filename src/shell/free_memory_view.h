#pragma once
// The free memory of the heap budget, at the right end of the status line. Update
// redraws only when the figure has changed, so the engine may call it as often as it likes.
#include <cstdint>

#include "engine/call/memory_gauge.h"
#include "platform/os/heap_budget.h"
#include "platform/ui/views/view.h"

namespace shell {

class FreeMemoryView : public ui::View, public engine::MemoryGauge {
public:
    FreeMemoryView(const ui::Rect& bounds, const os::HeapBudget& heap);

    void Draw() override;
    void Update() override;

private:
    const os::HeapBudget& heap_;
    std::int32_t lastValue_ = 0;
};

}  // namespace shell
