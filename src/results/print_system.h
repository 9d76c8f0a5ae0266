#pragma once
// Command 112, "~D~rucken": the engine's print call under the progress window, its verdict
// shown in an information box. Until the engine prints, that verdict refuses.
namespace program {
struct CommandContext;
}

namespace results {

void PrintSystem(const program::CommandContext& context);

}  // namespace results
