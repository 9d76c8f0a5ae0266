/*
 * Sounds 1000 and then 500 on the speaker, each for the given milliseconds, and BeepError then
 * shows the text in an error box.
 */
#include "shell/beep_error.h"

#include "platform/ui/message_box.h"
#include "shell/veltron_app.h"

namespace shell {

void SoundErrorTone(os::Speaker& speaker, unsigned milliseconds) {
    speaker.toneOn(1000);
    speaker.delay(milliseconds);
    speaker.toneOn(500);
    speaker.delay(milliseconds);
    speaker.toneOff();
}

void BeepError(VeltronApp& app, std::string_view text) {
    SoundErrorTone(app.speaker(), 10);
    ui::MessageBox(app, text, ui::MessageKind::kError);
}

}  // namespace shell
