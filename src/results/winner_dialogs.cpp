#include "results/winner_dialogs.h"

#include <memory>

#include "engine/output/prize_classes.h"
#include "platform/os/cp437.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/views/exec_dialog.h"
#include "program/commands/engine_run.h"
#include "program/dialogs/beep_error.h"
#include "program/dialogs/dialog_bounds.h"
#include "program/dialogs/match_list.h"
#include "program/dialogs/outcome_input_line.h"
#include "program/dialogs/run_until_valid.h"
#include "results/determine_winners.h"
#include "results/winning_row.h"

namespace results {
namespace {

constexpr int kDialogHeight = 17;

// "Anzahl der Tipreihen" of the system shown and "Gekürzt" at the given column.
void InsertRowCounts(ui::Dialog& dialog, const program::ProgramState& state,
                     const program::EditedSystem& system, int left, int right) {
    dialog.Insert(std::make_unique<ui::StaticText>(
        ui::Rect(left, 3, right, 4),
        "Anzahl der Tipreihen : " + std::to_string(system.Counts().rows)));
    dialog.Insert(std::make_unique<ui::StaticText>(
        ui::Rect(left, 4, right, 5), std::string("Gekürzt              : "_cp437) +
                                         std::to_string(state.lastResult.reducedRowCount)));
}

}  // namespace

std::string WinnerClassText(int prizeClass, std::uint16_t wins) {
    return "Gewinne der Klasse " + std::to_string(prizeClass) + " : " + std::to_string(wins);
}

bool EnterWinningRow(const program::CommandContext& context, std::string& winningRow) {
    const program::ProgramState& state = context.state;
    const program::EditedSystem reduced = WinningRowSystem(state);
    winningRow = " ";
    auto dialog = program::MakeCentredDialog(state, 60, kDialogHeight, "GEWINNERMITTLUNG");
    program::InsertMatchList(*dialog, reduced, kDialogHeight);
    InsertRowCounts(*dialog, state, reduced, 22, 58);
    dialog->Insert(
        std::make_unique<ui::Button>(ui::Rect(21, 12, 36, 14), "~O~k", ui::cm::kOk, true));
    dialog->Insert(std::make_unique<ui::Button>(ui::Rect(41, 12, 56, 14), "Abbrechen",
                                                ui::cm::kCancel, false));
    auto* input = dialog->Insert(std::make_unique<program::OutcomeInputLine>(
        ui::Rect(28, 8, 47, 9), 13, reduced, context.devices.speaker));
    dialog->Insert(std::make_unique<ui::Label>(ui::Rect(31, 7, 43, 8), "~G~ewinnreihe", input));

    return program::RunUntilValid(
        context, dialog, [&] { input->SetData(winningRow); },
        [&] {
            winningRow = input->Data();
            return NormalizeWinningRow(winningRow, reduced);
        });
}

void ShowWinnerResults(const program::CommandContext& context, const std::string& winningRow) {
    program::ScreenFrame frame(context, program::ProgressLayout::kWaitOnly);
    ReadWinnerCounts(context.state, frame);
    const program::ProgramState& state = context.state;
    auto dialog = program::MakeCentredDialog(state, 68, kDialogHeight, "GEWINNERGEBNISSE");
    const program::EditedSystem reduced = WinningRowSystem(state);
    program::InsertMatchList(*dialog, reduced, kDialogHeight);
    const int t = program::MatchListTop(kDialogHeight, reduced.matchCount);
    for (int m = 1; m <= reduced.matchCount; ++m) {
        const auto at = static_cast<std::size_t>(m - 1);
        dialog->Insert(std::make_unique<ui::StaticText>(
            ui::Rect(20, t + m, 22, t + m + 1),
            at < winningRow.size() ? winningRow.substr(at, 1) : ""));
    }
    InsertRowCounts(*dialog, state, reduced, 32, 63);
    for (int c = 1; c <= engine::PrizeClasses(reduced.matchCount); ++c)
        dialog->Insert(std::make_unique<ui::StaticText>(
            ui::Rect(32, 6 + c, 63, 7 + c),
            WinnerClassText(c, state.lastResult.winnerCounts[static_cast<std::size_t>(c - 1)])));
    dialog->Insert(
        std::make_unique<ui::Button>(ui::Rect(38, 12, 53, 14), "~O~k", ui::cm::kOk, true));

    ui::ExecDialog(context.app, dialog);
}

}  // namespace results
