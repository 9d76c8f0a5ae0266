#pragma once
// The export command: "EXPORT" asks for the file and the format, then the rows of the last
// result are written there for the slip; refused while there is no valid result.
namespace program {
struct CommandContext;
}

namespace results {

void ExportCommand(const program::CommandContext& context);

}  // namespace results
