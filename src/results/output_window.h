#pragma once
// The numbered "AUSGABE" windows: each takes the next number of the output window counter,
// fills the desktop, and shows the report of the last reduction or lines of its own. When
// the largest free block is below 2048 bytes once it is open, a warning says to close
// output windows first; the window stays.
#include <memory>

#include "program/commands/command_context.h"
#include "program/state/line_table.h"

namespace results {

void OpenOutputWindow(const program::CommandContext& context, const program::LineTable& lines);
void OpenOutputWindow(const program::CommandContext& context,
                      std::unique_ptr<const program::LineTable> lines);

}  // namespace results
