#include "program/commands/engine_run.h"

#include <optional>

#include "engine/call/program_file_names.h"
#include "platform/os/binary_file.h"
#include "platform/os/cp437.h"
#include "platform/os/text_file.h"
#include "platform/ui/core/commands.h"
#include "program/commands/verdict_path.h"
#include "program/dialogs/beep_error.h"
#include "program/dialogs/path_message_box.h"

namespace program {
namespace {

// The engine under the progress window. The window is closed by name, so that a window the
// memory budget refused cannot make the close command take another one.
void EnterEngine(const CommandContext& context, engine::EngineRequest request,
                 ProgressLayout layout) {
    ProgramState& state = context.state;
    ProgressWindow* progress = OpenProgressWindow(context, layout);
    engine::EngineServices services{
        state.files, context.devices.keyboard, context.devices.speaker, context.devices.clock,
        state.heap,  context.devices.printer};
    request.memoryView = context.memoryView;
    request.pageBreakView = progress;
    request.searchView = progress;
    context.runEngine(request, services);
    if (!progress) return;
    ui::Event close = ui::Event::Command(ui::cm::kClose, static_cast<const ui::Window*>(progress));
    context.app.Desktop().HandleEvent(close);
}

// The first line of the message file; nothing when the file cannot be opened.
std::optional<std::string> ReadVerdict(const CommandContext& context, const std::string& path) {
    os::TextFileReader file = os::TextFileReader::Open(path);
    if (!file.IsOpen()) {
        BeepOpenFailed(context, path);
        return std::nullopt;
    }
    std::string verdict = file.ReadLine().value_or("");
    if (file.Error() != 0) BeepReadFailed(context, path);
    return verdict;
}

}  // namespace

void RunEngineCommand(const CommandContext& context, const engine::EngineRequest& request,
                      ProgressLayout layout, const EngineRunSteps& steps) {
    EnterEngine(context, request, layout);
    if (steps.afterEngine) steps.afterEngine();
    const std::string path = context.state.files.MakeProgramPath(engine::kMessageFileName);
    if (std::optional<std::string> verdict = ReadVerdict(context, path)) {
        if (steps.takeVerdict)
            steps.takeVerdict(std::move(*verdict));
        else
            ShowVerdict(context, *verdict);
    }
    if (!os::RemoveFile(path)) {
        const std::string shown = cp437::FromUtf8(path);
        BeepError(context, "Datei " + shown + " nicht gefunden.", shown);
    }
}

void ShowVerdict(const CommandContext& context, std::string_view verdict) {
    PathMessageBox(context.app, verdict, PathNamedInVerdict(context.state.files, verdict),
                   ui::MessageKind::kInformation);
}

}  // namespace program
