#include "program/run/engine_run.h"

#include <optional>

#include "engine/call/program_file_names.h"
#include "platform/os/binary_file.h"
#include "platform/os/cp437.h"
#include "platform/os/text_file.h"
#include "platform/ui/core/commands.h"
#include "program/commands/verdict_path.h"
#include "program/dialogs/beep_error.h"
#include "program/dialogs/shortened_path.h"

namespace program {
namespace {

// The first line of the message file; nothing when the file cannot be opened.
std::optional<std::string> ReadVerdict(CommandFrame& frame, const std::string& path) {
    os::TextFileReader file = os::TextFileReader::Open(path);
    if (!file.IsOpen()) {
        frame.ReportError(OpenFailedText(path), cp437::FromUtf8(path));
        return std::nullopt;
    }
    std::string verdict = file.ReadLine().value_or("");
    if (file.Error() != 0) frame.ReportError(ReadFailedText(path), cp437::FromUtf8(path));
    return verdict;
}

}  // namespace

void RunEngineCall(CommandFrame& frame, const os::ProgramFiles& files,
                   const engine::EngineRequest& request, const EngineRunSteps& steps) {
    engine::EngineOutcome outcome = frame.EnterEngine(request);
    if (steps.afterEngine) steps.afterEngine();
    const std::string path = files.MakeProgramPath(engine::kMessageFileName);
    if (!outcome.inMessageFile) {
        // The disk had no room for the message: the placeholder may stand in its place.
        steps.takeOutcome(outcome);
        os::RemoveFile(path);
        return;
    }
    if (std::optional<std::string> message = ReadVerdict(frame, path)) {
        outcome.message = std::move(*message);
        steps.takeOutcome(outcome);
    }
    if (!os::RemoveFile(path)) frame.ReportError(NotFoundText(path), cp437::FromUtf8(path));
}

// The window is closed by name, so that a window the memory budget refused cannot make the
// close command take another one.
engine::EngineOutcome ScreenFrame::EnterEngine(engine::EngineRequest request) {
    ProgramState& state = context_.state;
    ProgressWindow* progress = OpenProgressWindow(context_, layout_);
    engine::EngineServices services{
        state.files, context_.devices.keyboard, context_.devices.speaker, context_.devices.clock,
        state.heap,  context_.devices.printer};
    request.memoryView = context_.memoryView;
    request.pageBreakView = progress;
    request.searchView = progress;
    engine::EngineOutcome outcome = context_.runEngine(request, services);
    if (!progress) return outcome;
    ui::Event close = ui::Event::Command(ui::cm::kClose, static_cast<const ui::Window*>(progress));
    context_.app.Desktop().HandleEvent(close);
    return outcome;
}

void ScreenFrame::ReportError(std::string_view text, std::string_view path) {
    BeepError(context_, text, path);
}

void RunEngineCommand(const CommandContext& context, const engine::EngineRequest& request,
                      ProgressLayout layout, const EngineRunSteps& steps) {
    ScreenFrame frame(context, layout);
    EngineRunSteps shown = steps;
    if (!shown.takeOutcome)
        shown.takeOutcome = [&context](const engine::EngineOutcome& outcome) {
            ShowVerdict(context, outcome.Text());
        };
    RunEngineCall(frame, context.state.files, request, shown);
}

void ShowVerdict(const CommandContext& context, std::string_view verdict) {
    PathMessageBox(context.app, verdict, PathNamedInVerdict(context.state.files, verdict),
                   ui::MessageKind::kInformation);
}

}  // namespace program
