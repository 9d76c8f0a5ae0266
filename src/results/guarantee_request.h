#pragma once
// The engine call of the guarantee table, as the program and the command line make it.
#include <string_view>

#include "engine/call/engine_request.h"

namespace results {

// The verdict of a call that made the table.
inline constexpr std::string_view kGuaranteeMade = "OK";

inline engine::EngineRequest GuaranteeRequest(engine::LineSink& lines) {
    engine::EngineRequest request;
    request.mode = engine::EngineMode::kGuarantee;
    request.guaranteeLines = &lines;
    return request;
}

}  // namespace results
