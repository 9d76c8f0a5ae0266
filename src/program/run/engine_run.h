#pragma once
// An engine call as the commands make it: the engine entered through the command's frame;
// afterwards the engine's verdict is read from VELTS.BMS, handed on, and the file deleted.
// The run, print and winner commands all go this way, on the screens and on the command
// line, with their own request and use of the verdict.
#include <functional>
#include <string>
#include <string_view>

#include "engine/call/engine_request.h"
#include "program/commands/command_context.h"
#include "program/commands/command_frame.h"
#include "program/dialogs/progress_window.h"

namespace program {

struct EngineRunSteps {
    // Runs once the engine has returned (and the progress window has gone), before the
    // outcome is taken.
    std::function<void()> afterEngine;
    // Takes the engine's outcome; without it the screens show its text in an information
    // box.
    std::function<void(const engine::EngineOutcome& outcome)> takeOutcome;
};

// Enters the engine through the frame, then afterEngine. Then the engine's outcome goes to
// takeOutcome, its message the first line of VELTS.BMS, the file the user may have seen: a
// file that cannot be opened is reported as "Fehler beim öffnen der Datei " with its path
// and gives no outcome; a failed read is reported as "Lesefehler !  " with the path and
// then the message goes on as far as it was read. Last, VELTS.BMS is deleted; a failure is
// reported as "Datei ", the path and " nicht gefunden.". A message the disk had no room for
// comes from the engine directly, and whatever VELTS.BMS holds is deleted without a word.
void RunEngineCall(CommandFrame& frame, const os::ProgramFiles& files,
                   const engine::EngineRequest& request, const EngineRunSteps& steps);

// The screens' frame: the progress window of the layout stands while the engine works,
// with the application's free-memory display and the window as the printout's page-break
// display and the maximum method's search display; errors are the beeping error box.
class ScreenFrame : public CommandFrame {
public:
    ScreenFrame(const CommandContext& context, ProgressLayout layout)
        : context_(context), layout_(layout) {}
    engine::EngineOutcome EnterEngine(engine::EngineRequest request) override;
    void ReportError(std::string_view text, std::string_view path) override;

private:
    const CommandContext& context_;
    ProgressLayout layout_;
};

// RunEngineCall in the screens' frame of the layout; an outcome nobody takes is shown.
void RunEngineCommand(const CommandContext& context, const engine::EngineRequest& request,
                      ProgressLayout layout, const EngineRunSteps& steps = {});

// The verdict in an information box; the path of a program file it names is shortened as far
// as the box needs, VELTS.BMS keeps it whole.
void ShowVerdict(const CommandContext& context, std::string_view verdict);

}  // namespace program
