#pragma once
// "WARNUNG": the question, with the error tone, before the exhaustive MINUS1 search.
#include "program/commands/command_context.h"

namespace input {

// True only when the user pressed "~J~A"; "~N~ein" (the default), Esc and closing the
// window give false.
bool MaximumMethodWarning(const program::CommandContext& context);

}  // namespace input
