#pragma once
// The error tone and the beeping error box through which the user interface reports every
// error the user can correct or retry.
#include <string_view>

#include "platform/os/speaker.h"

namespace program {

struct CommandContext;

// 1000 Hz, then 500 Hz, each for the given time, then silence.
void SoundErrorTone(os::Speaker& speaker, unsigned milliseconds);

// The error tone, then the text in an error message box; returns once the user has closed it.
void BeepError(const CommandContext& context, std::string_view text);

// The error of an input dialog whose fields do not validate: "Eingabefehler !", centred.
void BeepInputError(const CommandContext& context);

}  // namespace program
