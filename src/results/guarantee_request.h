#pragma once
// The engine call of the guarantee table, as the program and the command line make it.
#include <string_view>

#include "engine/call/engine_request.h"
#include "platform/os/cp437.h"

namespace results {

// The refusal while there is no valid result, worded as the other commands' refusals.
inline constexpr std::string_view kNoGuaranteeText =
    "Garantietabelle nicht möglich. Bitte neue Kürzung durchführen !"_cp437;

// The table's lines to the sink, its cost at the stake per row (cents).
inline engine::EngineRequest GuaranteeRequest(engine::LineSink& lines, std::uint16_t stakeCents) {
    engine::EngineRequest request;
    request.mode = engine::EngineMode::kGuarantee;
    request.guaranteeLines = &lines;
    request.stakeCents = stakeCents;
    return request;
}

}  // namespace results
