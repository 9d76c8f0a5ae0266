#include "input/match_input_dialog.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/core/commands.h"
#include "program/dialogs/dialog_bounds.h"
#include "program/dialogs/outcome_input_line.h"
#include "program/dialogs/run_until_valid.h"

namespace input {
namespace {

constexpr int kWidth = 50;
constexpr int kHeight = 18;
// The shortcut of match m is its m-th character: Alt-1 to Alt-9, then Alt-A to Alt-D.
constexpr std::string_view kShortcuts = "123456789ABCD";

}  // namespace

bool MatchInputDialog(const program::CommandContext& context, MatchInputTexts& texts,
                      const AutosaveSettings& saveSettings) {
    program::ProgramState& state = context.state;
    program::EditedSystem& system = state.system;
    const int n = system.matchCount;
    std::unique_ptr<ui::Dialog> dialog =
        program::MakeCentredDialog(state, kWidth, kHeight, "EINGABEN");
    const int first = (kHeight - n) / 2 - 1;
    std::vector<program::OutcomeInputLine*> fields;
    for (int m = 1; m <= n; ++m) {
        int y = first + m;
        char caption[32];
        std::snprintf(caption, sizeof caption, "%2d. Spiel", m);
        dialog->Insert(std::make_unique<ui::StaticText>(ui::Rect(7, y, 16, y + 1), caption));
        auto* field = dialog->Insert(std::make_unique<program::OutcomeInputLine>(
            ui::Rect(19, y, 24, y + 1), static_cast<int>(kMatchFieldLength), system,
            context.devices.speaker));
        dialog->Insert(std::make_unique<ui::Label>(
            ui::Rect(16, y, 18, y + 1), std::string{'~', kShortcuts[m - 1], '~'}, field));
        fields.push_back(field);
    }
    dialog->Insert(std::make_unique<ui::Button>(ui::Rect(30, 7, 47, 9), "~O~k", ui::cm::kOk, true));
    dialog->Insert(std::make_unique<ui::Button>(ui::Rect(30, 10, 47, 12), "Abbrechen",
                                                ui::cm::kCancel, false));
    fields.front()->Select();

    const bool accepted = program::RunUntilValid(
        context, dialog,
        [&] {
            for (int m = 0; m < n; ++m) fields[m]->SetData(texts[m]);
        },
        [&] {
            for (int m = 0; m < n; ++m) texts[m] = fields[m]->Data();
            return ValidateMatchInput(system, texts);
        });
    if (!accepted) return false;
    system.DeriveMultiWayData();
    if (state.autosaveOption == program::kAutosaveOn && saveSettings) saveSettings();
    return true;
}

bool EnterSystem(const program::CommandContext& context, const AutosaveSettings& saveSettings) {
    MatchInputTexts texts;
    texts.fill("   ");
    return MatchInputDialog(context, texts, saveSettings);
}

bool ChangeSystem(const program::CommandContext& context, const AutosaveSettings& saveSettings) {
    MatchInputTexts texts;
    // Fills all 13 texts, though the dialog shows and reads back only those of the system's
    // matches.
    for (int m = 1; m <= engine::kMaxMatches; ++m)
        texts[m - 1] = context.state.system.MatchCoverageText(m);
    return MatchInputDialog(context, texts, saveSettings);
}

}  // namespace input
