/*
 * Reports errors with a falling two-tone signal followed by an error message box. The specific
 * errors only choose a text and a path and hand them to BeepError, which sounds the tone before it
 * opens the box.
 */
#include "program/dialogs/beep_error.h"

#include "platform/os/cp437.h"
#include "program/commands/command_context.h"
#include "program/commands/command_frame.h"
#include "program/dialogs/shortened_path.h"

namespace program {

// The time applies to each tone, so the 10 that BeepError passes makes 20 ms in all.
void SoundErrorTone(os::Speaker& speaker, unsigned milliseconds) {
    speaker.ToneOn(1000);
    speaker.Delay(milliseconds);
    speaker.ToneOn(500);
    speaker.Delay(milliseconds);
    speaker.ToneOff();
}

void BeepError(const CommandContext& context, std::string_view text, std::string_view path) {
    SoundErrorTone(context.devices.speaker, 10);
    PathMessageBox(context.app, text, path, ui::MessageKind::kError);
}

void BeepOpenFailed(const CommandContext& context, const std::string& path) {
    BeepError(context, OpenFailedText(path), cp437::FromUtf8(path));
}

void BeepReadFailed(const CommandContext& context, const std::string& path) {
    BeepError(context, ReadFailedText(path), cp437::FromUtf8(path));
}

// No path is given, so the text reaches the box without any attempt to shorten it.
void BeepInputError(const CommandContext& context) {
    BeepError(context, kInputErrorText);
}

}  // namespace program
