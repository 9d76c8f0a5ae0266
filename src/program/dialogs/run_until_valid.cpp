#include "program/dialogs/run_until_valid.h"

#include "platform/ui/core/commands.h"
#include "platform/ui/views/exec_dialog.h"
#include "program/commands/command_context.h"
#include "program/commands/command_frame.h"
#include "program/dialogs/beep_error.h"

namespace program {

bool RunUntilValid(const CommandContext& context, std::unique_ptr<ui::Dialog>& dialog,
                   const std::function<void()>& show, const std::function<bool()>& take) {
    return RunUntilAccepted(context, dialog, show, [&]() -> std::optional<std::string> {
        if (take()) return std::nullopt;
        return std::string(kInputErrorText);
    });
}

bool RunUntilAccepted(const CommandContext& context, std::unique_ptr<ui::Dialog>& dialog,
                      const std::function<void()>& show,
                      const std::function<std::optional<std::string>()>& take) {
    while (true) {
        show();
        if (ui::ExecDialog(context.app, dialog) != ui::cm::kOk) return false;
        const std::optional<std::string> refusal = take();
        if (!refusal) return true;
        BeepError(context, *refusal);
    }
}

}  // namespace program
