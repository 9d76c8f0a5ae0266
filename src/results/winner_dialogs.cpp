#include "results/winner_dialogs.h"

#include <memory>

#include "engine/output/prize_classes.h"
#include "platform/os/cp437.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_line.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/views/exec_dialog.h"
#include "program/dialogs/beep_error.h"
#include "program/dialogs/dialog_bounds.h"
#include "program/dialogs/match_list.h"
#include "program/dialogs/outcome_input_line.h"
#include "program/dialogs/run_until_valid.h"
#include "program/run/engine_run.h"
#include "results/determine_winners.h"
#include "results/winning_row.h"

namespace results {
namespace {

// The results without winnings; the row dialog, and the results with winnings, are taller
// for the quotas.
constexpr int kResultsDialogHeight = 17;
constexpr int kRowDialogHeight = 21;

using QuotaFields = std::array<ui::InputLine*, engine::kMaxPrizeClasses>;

// "Quoten in EUR" and one field per class of the system, below the winning row.
QuotaFields InsertQuotaFields(ui::Dialog& dialog, int classes) {
    dialog.Insert(std::make_unique<ui::StaticText>(ui::Rect(22, 10, 58, 11),
                                                   "\x03"
                                                   "Quoten in EUR (leer: keine)"));
    QuotaFields fields{};
    for (int c = 1; c <= classes; ++c) {
        const int y = 10 + c;
        fields[c - 1] = dialog.Insert(std::make_unique<ui::InputLine>(
            ui::Rect(39, y, 54, y + 1), static_cast<int>(kQuotaLength)));
        dialog.Insert(std::make_unique<ui::Label>(
            ui::Rect(24, y, 38, y + 1), "Klasse ~" + std::to_string(c) + "~", fields[c - 1]));
    }
    return fields;
}

std::string QuotaRefusal(int prizeClass) {
    return "\x03"
           "Quote der Klasse " +
           std::to_string(prizeClass) +
           ": kein Betrag\r"
           "\x03"
           "Beispiel: 1.234,50";
}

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

bool EnterWinningRow(const program::CommandContext& context, std::string& winningRow,
                     Quotas& quotas) {
    const program::ProgramState& state = context.state;
    const program::EditedSystem reduced = WinningRowSystem(state);
    const int classes = engine::PrizeClasses(reduced.matchCount);
    winningRow = " ";
    auto dialog = program::MakeCentredDialog(state, 60, kRowDialogHeight, "GEWINNERMITTLUNG");
    program::InsertMatchList(*dialog, reduced, kRowDialogHeight);
    InsertRowCounts(*dialog, state, reduced, 22, 58);
    dialog->Insert(
        std::make_unique<ui::Button>(ui::Rect(21, 16, 36, 18), "~O~k", ui::cm::kOk, true));
    dialog->Insert(std::make_unique<ui::Button>(ui::Rect(41, 16, 56, 18), "Abbrechen",
                                                ui::cm::kCancel, false));
    auto* input = dialog->Insert(std::make_unique<program::OutcomeInputLine>(
        ui::Rect(28, 8, 47, 9), 13, reduced, context.devices.speaker));
    dialog->Insert(std::make_unique<ui::Label>(ui::Rect(31, 7, 43, 8), "~G~ewinnreihe", input));
    const QuotaFields fields = InsertQuotaFields(*dialog, classes);
    input->Select();

    std::array<std::string, engine::kMaxPrizeClasses> typed{};
    return program::RunUntilAccepted(
        context, dialog,
        [&] {
            input->SetData(winningRow);
            for (int c = 0; c < classes; ++c) fields[c]->SetData(typed[c]);
        },
        [&]() -> std::optional<std::string> {
            winningRow = input->Data();
            if (!NormalizeWinningRow(winningRow, reduced))
                return std::string(program::kInputErrorText);
            for (int c = 0; c < classes; ++c) {
                typed[c] = fields[c]->Data();
                const std::optional<std::optional<engine::Cents>> quota = ReadQuota(typed[c]);
                if (!quota) {
                    fields[c]->Select();  // shown again there, to be mended
                    return QuotaRefusal(c + 1);
                }
                quotas[c] = *quota;
            }
            return std::nullopt;
        });
}

void ShowWinnerResults(const program::CommandContext& context, const std::string& winningRow,
                       const Quotas& quotas) {
    program::ScreenFrame frame(context, program::ProgressLayout::kWaitOnly);
    ReadWinnerCounts(context.state, frame);
    const program::ProgramState& state = context.state;
    const program::EditedSystem reduced = WinningRowSystem(state);
    const int classes = engine::PrizeClasses(reduced.matchCount);
    std::optional<Winnings> winnings;
    if (AnyQuota(quotas))
        winnings = CountWinnings(state.lastResult.winnerCounts, quotas, classes,
                                 state.lastResult.reducedRowCount, state.stakeCents);
    // The winnings need a wider and taller dialog.
    const int width = winnings ? 78 : 68;
    const int height = winnings ? kRowDialogHeight : kResultsDialogHeight;
    auto dialog = program::MakeCentredDialog(state, width, height, "GEWINNERGEBNISSE");
    program::InsertMatchList(*dialog, reduced, height);
    const int t = program::MatchListTop(height, reduced.matchCount);
    for (int m = 1; m <= reduced.matchCount; ++m) {
        const auto at = static_cast<std::size_t>(m - 1);
        dialog->Insert(std::make_unique<ui::StaticText>(
            ui::Rect(20, t + m, 22, t + m + 1),
            at < winningRow.size() ? winningRow.substr(at, 1) : ""));
    }
    InsertRowCounts(*dialog, state, reduced, 32, width - 5);
    const std::vector<std::string> lines = WinnerLines(state.lastResult.winnerCounts, classes,
                                                       winnings, state.lastResult.reducedRowCount);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int y = 7 + static_cast<int>(i);
        dialog->Insert(
            std::make_unique<ui::StaticText>(ui::Rect(32, y, width - 1, y + 1), lines[i]));
    }
    const int buttonTop = height - 5;
    dialog->Insert(std::make_unique<ui::Button>(ui::Rect(38, buttonTop, 53, buttonTop + 2), "~O~k",
                                                ui::cm::kOk, true));

    ui::ExecDialog(context.app, dialog);
}

}  // namespace results
