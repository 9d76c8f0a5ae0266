#pragma once
// The command line's frame for the shared command steps: the engine entered with no
// terminal (Ctrl-C as its abort key, no free-memory display, a printout that does not wait
// at page breaks), the maximum method's search state as a line on standard error when that
// is a terminal, and errors as lines on standard error.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/os/clock.h"
#include "platform/os/cups_printer.h"
#include "platform/ui/terminal/bell_speaker.h"
#include "program/commands/command_context.h"
#include "program/commands/command_frame.h"
#include "program/state/program_state.h"
#include "shell/verbs/search_line.h"

namespace shell {

// A program text (code page 437) as a console shows it: in UTF-8, without the centring
// marks and blanks, its line breaks as '\n'.
std::string ConsoleText(std::string_view text);

class ConsoleFrame : public program::CommandFrame {
public:
    ConsoleFrame(program::ProgramState& state, std::FILE* errors,
                 program::EngineEntry runEngine = engine::RunEngine);

    // The printer of the printouts from here on; the default CUPS destination until then.
    void PrintTo(os::Printer& printer) { printer_ = &printer; }

    // Ctrl-C is caught while the engine works and ends the computation as Esc does.
    engine::EngineOutcome EnterEngine(engine::EngineRequest request) override;
    // The text as one line on standard error.
    void ReportError(std::string_view text, std::string_view path = {}) override;

private:
    program::ProgramState& state_;
    std::FILE* errors_;
    program::EngineEntry runEngine_;
    os::SystemClock clock_;
    ui::BellSpeaker speaker_;
    os::CupsPrinter cupsPrinter_;
    os::Printer* printer_ = &cupsPrinter_;
    SearchLine searchLine_;
};

}  // namespace shell
