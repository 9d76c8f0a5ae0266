#include "engine/row_number_check.h"

#include <algorithm>

#include "platform/os/cp437.h"

namespace engine {

void RefuseStaleRowNumbers(EngineCall& run) {
    const std::uint32_t size = run.full.fullSize;
    auto outside = [size](std::uint16_t row) { return row == 0 || row > size; };
    std::span<const std::uint16_t> rows = run.rowList.Used();
    if (std::none_of(rows.begin(), rows.end(), outside)) return;
    run.StopWithMessage(std::string("Die Kürzung in "_cp437) +
                        cp437::FromUtf8(run.Path(kRowNumberFileName)) +
                        std::string(" passt nicht zum Mehrwegsystem. Bitte neue Kürzung "
                                    "durchführen !"_cp437));
}

}  // namespace engine
