#include "program/dialogs/beep_error.h"

#include "platform/os/cp437.h"
#include "program/commands/command_context.h"
#include "program/dialogs/path_message_box.h"

namespace program {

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
    const std::string shown = cp437::FromUtf8(path);
    BeepError(context, std::string("Fehler beim öffnen der Datei "_cp437) + shown, shown);
}

void BeepReadFailed(const CommandContext& context, const std::string& path) {
    const std::string shown = cp437::FromUtf8(path);
    BeepError(context, "Lesefehler !  " + shown, shown);
}

void BeepInputError(const CommandContext& context) {
    BeepError(context,
              "\x03"
              "Eingabefehler !");
}

}  // namespace program
