/*
 * Stops a call whose stored rows do not fit its system. The seal decides where there is one;
 * otherwise the row numbers are checked against the full size, so the system must be expanded and
 * the row list read first.
 */
#include "engine/row_number_check.h"

#include <algorithm>

#include "engine/result_seal.h"
#include "platform/os/cp437.h"

namespace engine {
namespace {

bool RowsOutsideTheSystem(const EngineCall& run) {
    const std::uint32_t size = run.full.fullSize;
    // Row numbers start at 1, so 0 is outside too; an empty list has no row outside and passes.
    auto outside = [size](std::uint16_t row) { return row == 0 || row > size; };
    std::span<const std::uint16_t> rows = run.rowList.Used();
    return std::any_of(rows.begin(), rows.end(), outside);
}

}  // namespace

void RefuseStaleResult(EngineCall& run) {
    switch (JudgeLastResult(run.Services().files)) {
        case ResultStanding::kWhole:
            return;
        case ResultStanding::kUnsealed:
            if (!RowsOutsideTheSystem(run)) return;
            break;
        case ResultStanding::kBroken:
            break;
    }
    run.StopWithMessage(std::string("Die Kürzung in "_cp437) +
                        cp437::FromUtf8(run.Path(kRowNumberFileName)) +
                        std::string(" passt nicht zum Mehrwegsystem. Bitte neue Kürzung "
                                    "durchführen !"_cp437));
}

}  // namespace engine
