#pragma once
// The error tone and the beeping error box through which the user interface reports every
// error the user can correct or retry.
#include <string>
#include <string_view>

#include "platform/os/speaker.h"

namespace program {

struct CommandContext;

// 1000 Hz, then 500 Hz, each for the given time, then silence.
void SoundErrorTone(os::Speaker& speaker, unsigned milliseconds);

// The error tone, then the text in an error message box; returns once the user has closed it.
// A text that names a file gives its path too (code page 437, as the text holds it), to be
// shortened if the box needs it.
void BeepError(const CommandContext& context, std::string_view text, std::string_view path = {});

// The error of an input dialog whose fields do not validate: "Eingabefehler !", centred.
void BeepInputError(const CommandContext& context);

// The errors of a file the user interface reads: "Fehler beim öffnen der Datei " or
// "Lesefehler !  ", then the file's path (the file system's UTF-8, shown in code page 437).
void BeepOpenFailed(const CommandContext& context, const std::string& path);
void BeepReadFailed(const CommandContext& context, const std::string& path);

}  // namespace program
