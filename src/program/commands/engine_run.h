#pragma once
// An engine call as the commands make it: the progress window stands while the engine
// works; afterwards the engine's verdict is read from VELTS.BMS, handed on, and the file
// deleted. The run, print and winner commands all go this way with their own request,
// progress layout and use of the verdict.
#include <functional>
#include <string>
#include <string_view>

#include "engine/call/engine_request.h"
#include "program/commands/command_context.h"
#include "program/dialogs/progress_window.h"

namespace program {

struct EngineRunSteps {
    // Runs once the progress window has gone, before the verdict is read.
    std::function<void()> afterEngine;
    // Takes the verdict; without it the verdict is shown in an information box.
    std::function<void(std::string verdict)> takeVerdict;
};

// Opens the progress window of the layout, enters the engine with the request, the
// application's free-memory display and the window as the printout's page-break display
// and the maximum method's search display, closes the window, then afterEngine. Then the first line
// of VELTS.BMS goes to takeVerdict: a file that cannot be opened gives the beeping error "Fehler
// beim öffnen der Datei " with its path and no verdict; a failed read gives "Lesefehler !  " with
// the path and then the verdict as far as it was read. Last, VELTS.BMS is deleted; a failure gives
// "Datei ", the path and " nicht gefunden.".
void RunEngineCommand(const CommandContext& context, const engine::EngineRequest& request,
                      ProgressLayout layout, const EngineRunSteps& steps = {});

// The verdict in an information box; the path of a program file it names is shortened as far
// as the box needs, VELTS.BMS keeps it whole.
void ShowVerdict(const CommandContext& context, std::string_view verdict);

}  // namespace program
