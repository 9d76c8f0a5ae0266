#pragma once
// Command 113, "Ge~w~innermittlung": the engine's winner call under the progress window, its
// verdict shown in an information box. Until the engine evaluates, that verdict refuses.
namespace program {
struct CommandContext;
}

namespace results {

void DetermineWinners(const program::CommandContext& context);

}  // namespace results
