/*
 * Plays a falling two-tone signal and then opens a modal error box, so the sound is over before
 * the box appears.
 */
#include "program/beep_error.h"

#include "platform/ui/views/message_box.h"
#include "program/command_context.h"

namespace program {

void SoundErrorTone(os::Speaker& speaker, unsigned milliseconds) {
    speaker.ToneOn(1000);
    speaker.Delay(milliseconds);
    speaker.ToneOn(500);
    speaker.Delay(milliseconds);
    speaker.ToneOff();
}

void BeepError(const CommandContext& context, std::string_view text) {
    // Each tone lasts 10 ms, which delays the box by about 20 ms.
    SoundErrorTone(context.devices.speaker, 10);
    ui::MessageBox(context.app, text, ui::MessageKind::kError);
}

void BeepInputError(const CommandContext& context) {
    // The literal is split because a hex escape takes in all hex digits that follow, and the E
    // would be read as one.
    BeepError(context,
              "\x03"
              "Eingabefehler !");
}

}  // namespace program
