#pragma once
// Loading and saving the settings in VELTS.EST. A load takes the defaults when the file is
// missing, too short or damaged; a save replaces the file in one step, so a failing save
// leaves the old file as it was. Failures of the file itself end the program with the I/O
// error report.
#include "program/commands/command_context.h"
#include "program/state/program_state.h"

namespace ui {
class Application;
}

namespace input {

enum class SettingsMode {
    kInitial,  // load silently, at start-up
    kLoad,     // load and confirm (for a damaged file: say that the defaults apply)
    kSave,     // save, confirmed only when asked for
};

// Loads or saves by the mode; confirmSave shows a confirmation after a save and means
// nothing to a load. The boxes are shown in the application given; there is none before the
// window system is up, where only the initial load and unconfirmed saves are asked for.
void ProcessSettings(program::ProgramState& state, SettingsMode mode, bool confirmSave,
                     ui::Application* app);

// ProcessSettings with kSave: the menu command confirms, the automatic saves do not.
void SaveSettings(const program::CommandContext& context, bool confirm);

// Command 104, "Einstellung ~l~aden".
void LoadSettingsCommand(const program::CommandContext& context);
// Command 105, "Einstellung ~s~peichern".
void SaveSettingsCommand(const program::CommandContext& context);

}  // namespace input
