#pragma once
// The tip-row display (F6): one more numbered "AUSGABE" window over the report of the last
// reduction, zoomed to fill the desktop; refused while there is no valid result.
#include <string_view>

#include "platform/os/cp437.h"

namespace program {
struct CommandContext;
}

namespace results {

inline constexpr std::string_view kNoTipRowsText =
    "Tipreihenanzeige nicht möglich. Bitte neue Kürzung durchführen !"_cp437;

void ShowTipRows(const program::CommandContext& context);

}  // namespace results
