#include "program/dialogs/beep_error.h"

#include "platform/os/cp437.h"
#include "platform/ui/views/message_box.h"
#include "program/commands/command_context.h"

namespace program {

void SoundErrorTone(os::Speaker& speaker, unsigned milliseconds) {
    speaker.ToneOn(1000);
    speaker.Delay(milliseconds);
    speaker.ToneOn(500);
    speaker.Delay(milliseconds);
    speaker.ToneOff();
}

void BeepError(const CommandContext& context, std::string_view text) {
    SoundErrorTone(context.devices.speaker, 10);
    ui::MessageBox(context.app, text, ui::MessageKind::kError);
}

void BeepOpenFailed(const CommandContext& context, const std::string& path) {
    BeepError(context, std::string("Fehler beim öffnen der Datei "_cp437) + cp437::FromUtf8(path));
}

void BeepReadFailed(const CommandContext& context, const std::string& path) {
    BeepError(context, "Lesefehler !  " + cp437::FromUtf8(path));
}

void BeepInputError(const CommandContext& context) {
    BeepError(context,
              "\x03"
              "Eingabefehler !");
}

}  // namespace program
