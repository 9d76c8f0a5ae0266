#pragma once
// Loading and saving the settings in VELTS.EST. A load takes the defaults when the file is
// missing, too short or damaged; a save replaces the file in one step, so a failing save
// leaves the old file as it was. Failures of the file itself end the program with the I/O
// error report.
#include <string_view>

#include "program/commands/command_context.h"
#include "program/state/program_state.h"

namespace ui {
class Application;
}

namespace input {

// The mode "initial" loads silently, "laden" loads and confirms (for a damaged file: says
// that it is damaged and the defaults apply), "speichern" saves and confirms when the
// confirmation is "ja"; any other mode does nothing. The boxes are shown in the
// application given; there is none before the window system is up, where only "initial"
// and unconfirmed saves are asked for.
void ProcessSettings(program::ProgramState& state, std::string_view mode,
                     std::string_view confirmation, ui::Application* app);

// ProcessSettings with "speichern": "ja" confirms, the automatic saves give "nein".
void SaveSettings(const program::CommandContext& context, std::string_view confirmation);

// Command 104, "Einstellung ~l~aden".
void LoadSettingsCommand(const program::CommandContext& context);
// Command 105, "Einstellung ~s~peichern".
void SaveSettingsCommand(const program::CommandContext& context);

}  // namespace input
