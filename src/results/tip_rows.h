#pragma once
// The tip-row display (F6): one more numbered "AUSGABE" window over the report of the last
// reduction, zoomed to fill the desktop; refused while there is no valid result.
namespace program {
struct CommandContext;
}

namespace results {

void ShowTipRows(const program::CommandContext& context);

}  // namespace results
