#pragma once
// The guarantee command (F8): what the last reduced system wins in every outcome of its
// tips, computed by the engine under the short progress window and opened in one more
// numbered "AUSGABE" window. Refused with its own text while there is no valid result; the
// engine's verdict is shown when the table cannot be made.
#include "program/commands/command_context.h"

namespace results {

void ShowGuarantee(const program::CommandContext& context);

}  // namespace results
