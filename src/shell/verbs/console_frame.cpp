#include "shell/verbs/console_frame.h"

#include <unistd.h>

#include "platform/os/cp437.h"
#include "platform/os/interrupt_keyboard.h"

namespace shell {

std::string ConsoleText(std::string_view text) {
    std::string plain;
    for (char c : text) {
        // Judged by the text built so far, so a dropped mark or blank does not end the line start:
        // "\x03Fehler\r\x03  Ende" becomes "Fehler\nEnde". Blanks inside a line stay.
        const bool lineStart = plain.empty() || plain.back() == '\n';
        if (c == '\r')
            plain += '\n';
        else if (c != '\x03' && !(c == ' ' && lineStart))  // a box's centring blanks
            plain += c;
    }
    return cp437::ToUtf8(plain);
}

ConsoleFrame::ConsoleFrame(program::ProgramState& state, std::FILE* errors,
                           program::EngineEntry runEngine)
    : state_(state),
      errors_(errors),
      runEngine_(std::move(runEngine)),
      // The long computation's bell, where a person may hear it.
      speaker_([errors] {
          if (::isatty(::fileno(errors))) std::fputs("\a", errors);
      }),
      cupsPrinter_({.giveUp = [] { return os::InterruptKeyboard::Interrupted(); }}),
      searchLine_(errors) {}

engine::EngineOutcome ConsoleFrame::EnterEngine(engine::EngineRequest request) {
    os::InterruptKeyboard keyboard;
    engine::EngineServices services{state_.files, keyboard,    speaker_,
                                    clock_,       state_.heap, *printer_};
    // Scripts that read standard error see only the messages.
    if (::isatty(::fileno(errors_))) request.searchView = &searchLine_;
    engine::EngineOutcome outcome = runEngine_(request, services);
    searchLine_.Clear();
    return outcome;
}

void ConsoleFrame::ReportError(std::string_view text, std::string_view) {
    std::fputs((ConsoleText(text) + "\n").c_str(), errors_);
}

}  // namespace shell
