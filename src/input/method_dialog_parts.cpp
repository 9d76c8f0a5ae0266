#include "input/method_dialog_parts.h"

#include <cstdio>
#include <string>

#include "input/modal_dialog.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/core/commands.h"

namespace input {

std::unique_ptr<ui::Dialog> MakeMethodDialog(const program::ProgramState& state, int width,
                                             int height, std::string_view title,
                                             const ui::Rect& rowCountBounds) {
    std::unique_ptr<ui::Dialog> dialog = MakeCentredDialog(state, width, height, title);
    const program::EditedSystem& system = state.system;
    int n = system.matchCount;
    int first = (height - n) / 2 - 1;
    for (int m = 1; m <= n; ++m) {
        char number[32];
        std::snprintf(number, sizeof number, "%2d.  ", m);
        dialog->Insert(std::make_unique<ui::StaticText>(ui::Rect(5, first + m, 15, first + m + 1),
                                                        number + system.MatchCoverageText(m)));
    }
    dialog->Insert(std::make_unique<ui::StaticText>(
        rowCountBounds, "Anzahl der Tipreihen : " + std::to_string(state.fullSystemRowCount)));
    return dialog;
}

void InsertCancelAndOk(ui::Dialog& dialog, int y) {
    dialog.Insert(std::make_unique<ui::Button>(ui::Rect(41, y, 56, y + 2), "Abbrechen",
                                               ui::cm::kCancel, false));
    dialog.Insert(
        std::make_unique<ui::Button>(ui::Rect(21, y, 36, y + 2), "~O~k", ui::cm::kOk, true));
}

}  // namespace input
