#include "shell/command_table.h"

#include <algorithm>
#include <iterator>

#include "input/entry_commands.h"
#include "input/improve_result.h"
#include "input/option_dialogs.h"
#include "input/run_reduction.h"
#include "input/settings_file.h"
#include "program/commands/commands.h"
#include "program/viewers/help_window.h"
#include "results/determine_winners.h"
#include "results/export_command.h"
#include "results/guarantee_command.h"
#include "results/print_system.h"
#include "results/tip_rows.h"
#include "shell/base_window.h"
#include "shell/info_window.h"

namespace shell {
namespace {

// The handler is a plain function pointer, so whatever it needs has to come through the
// CommandContext.
struct CommandEntry {
    std::uint16_t command;
    CommandHandler handler;
};

constexpr CommandEntry kCommandTable[] = {
    {program::cm::kEingeben, input::EnterSystemCommand},
    {program::cm::kInfo, OpenInfoWindow},
    {program::cm::kHilfe, program::OpenHelpWindow},
    {program::cm::kEinstellungLaden, input::LoadSettingsCommand},
    {program::cm::kEinstellungSpeichern, input::SaveSettingsCommand},
    {program::cm::kAnzahlSpiele, input::MatchCountDialog},
    {program::cm::kNullzeichen, input::DrawCharacterDialog},
    {program::cm::kAendern, input::ChangeSystemCommand},
    {program::cm::kAuswaehlen, input::RunReduction},
    {program::cm::kTipreihen, results::ShowTipRows},
    {program::cm::kGrundfenster, OpenBaseWindow},
    {program::cm::kDrucken, results::PrintSystem},
    {program::cm::kGewinnermittlung, results::DetermineWinners},
    {program::cm::kAutospeichern, input::AutosaveDialog},
    {program::cm::kGarantie, results::ShowGuarantee},
    {program::cm::kVerbessern, input::RunImprovement},
    {program::cm::kExportieren, results::ExportCommand},
    {program::cm::kEinsatz, input::StakeDialog},
};

}  // namespace

// Searches from the front; callers must test the result for null before calling it.
CommandHandler HandlerFor(std::uint16_t command) {
    auto entry = std::find_if(std::begin(kCommandTable), std::end(kCommandTable),
                              [&](const CommandEntry& e) { return e.command == command; });
    return entry == std::end(kCommandTable) ? nullptr : entry->handler;
}

}  // namespace shell
