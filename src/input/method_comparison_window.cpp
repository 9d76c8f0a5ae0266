#include "input/method_comparison_window.h"

#include <memory>

#include "input/method_comparison.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/views/exec_dialog.h"
#include "program/dialogs/dialog_bounds.h"
#include "program/run/engine_run.h"

namespace input {
namespace {

constexpr int kWidth = 68;
// The frame and a blank line above the lines; a blank line, the button and the frame below.
constexpr int kFrameRows = 7;

void ShowLines(const program::CommandContext& context, const std::vector<std::string>& lines) {
    const int height = static_cast<int>(lines.size()) + kFrameRows;
    std::unique_ptr<ui::Dialog> dialog =
        program::MakeCentredDialog(context.state, kWidth, height, "VERGLEICH");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int y = 2 + static_cast<int>(i);
        dialog->Insert(
            std::make_unique<ui::StaticText>(ui::Rect(2, y, kWidth - 2, y + 1), lines[i]));
    }
    auto* ok = dialog->Insert(std::make_unique<ui::Button>(ui::Rect(26, height - 4, 41, height - 2),
                                                           "~O~k", ui::cm::kOk, true));
    ok->Select();
    ui::ExecDialog(context.app, dialog);
}

}  // namespace

void ShowMethodComparison(const program::CommandContext& context) {
    program::ScreenFrame frame(context, program::ProgressLayout::kWaitOnly);
    CompareMethods(
        context.state, frame,
        [&context](const std::vector<std::string>& lines) { ShowLines(context, lines); },
        [&context](const engine::EngineOutcome& outcome) {
            program::ShowVerdict(context, outcome.Text());
        });
}

}  // namespace input
