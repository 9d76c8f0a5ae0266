#pragma once
// The program's dialogs: built centred on the screen, and run one modal pass at a time.
// Between passes a dialog is off the desktop and stays its caller's, so that it can be read
// back and shown once more.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ui/views/application.h"
#include "platform/ui/views/dialog.h"
#include "program/state/program_state.h"

namespace program {

// A dialog of the given size, centred on the screen.
std::unique_ptr<ui::Dialog> MakeCentredDialog(const ProgramState& state, int width, int height,
                                              std::string_view title);

// Puts the dialog on the desktop, runs it until it ends and takes it off again; returns the
// command that ended it. When the memory budget refuses the dialog, it is gone (the pointer
// is null afterwards) and the pass counts as cancelled.
std::uint16_t ExecDialog(ui::Application& app, std::unique_ptr<ui::Dialog>& dialog);

}  // namespace program
