#include "results/export_command.h"

#include <memory>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_line.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/radio_buttons.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/views/exec_dialog.h"
#include "program/commands/command_context.h"
#include "program/dialogs/beep_error.h"
#include "program/dialogs/dialog_bounds.h"
#include "program/run/engine_run.h"
#include "results/row_export.h"

namespace results {
namespace {

constexpr int kPathLength = 200;
constexpr std::string_view kDefaultFile = "tipreihen.txt";

struct ExportChoice {
    std::string path;  // the file system's UTF-8
    ExportFormat format;
};

// The file and the format, or nothing when the user cancelled.
std::optional<ExportChoice> AskForExport(const program::CommandContext& context) {
    std::unique_ptr<ui::Dialog> dialog =
        program::MakeCentredDialog(context.state, 60, 12, "EXPORT");
    auto* file =
        dialog->Insert(std::make_unique<ui::InputLine>(ui::Rect(12, 2, 57, 3), kPathLength));
    dialog->Insert(std::make_unique<ui::Label>(ui::Rect(3, 2, 11, 3), "~D~atei", file));
    auto* format = dialog->Insert(std::make_unique<ui::RadioButtons>(
        ui::Rect(12, 4, 48, 6),
        std::vector<std::string>{"~T~ext, eine Reihe je Zeile", "~C~SV mit Kopfzeile"}));
    dialog->Insert(
        std::make_unique<ui::Button>(ui::Rect(32, 8, 47, 10), "Abbrechen", ui::cm::kCancel, false));
    dialog->Insert(
        std::make_unique<ui::Button>(ui::Rect(14, 8, 29, 10), "~O~k", ui::cm::kOk, true));
    file->SetData(std::string(kDefaultFile));
    file->Select();
    if (ui::ExecDialog(context.app, dialog) != ui::cm::kOk) return std::nullopt;
    return ExportChoice{cp437::ToUtf8(file->Data()),
                        format->Value() == 1 ? ExportFormat::kCsv : ExportFormat::kText};
}

}  // namespace

void ExportCommand(const program::CommandContext& context) {
    if (!context.state.lastResult.valid) return program::BeepError(context, kNoExportText);
    const std::optional<ExportChoice> choice = AskForExport(context);
    if (!choice) return;
    program::ScreenFrame frame(context, program::ProgressLayout::kWaitOnly);
    const std::optional<std::uint16_t> rows =
        ExportRows(context.state, frame, choice->format, choice->path);
    if (rows)
        program::ShowVerdict(context, std::to_string(*rows) + " Tipreihen geschrieben in " +
                                          cp437::FromUtf8(choice->path));
}

}  // namespace results
