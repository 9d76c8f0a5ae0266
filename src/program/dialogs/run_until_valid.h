#pragma once
// How every input dialog takes its input: the fields are filled and the dialog runs one
// modal pass; on Ok the fields are read back and checked. While the check fails, the input
// error sounds and is shown, with the dialog off the screen, and the dialog comes back
// with what the check left (the normalised input, its offending fields marked).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/views/dialog.h"

namespace program {

struct CommandContext;

// show fills the fields; take reads them back and returns whether they are valid. True once
// an Ok pass was valid; false when a pass was cancelled (or the budget refused the dialog).
bool RunUntilValid(const CommandContext& context, std::unique_ptr<ui::Dialog>& dialog,
                   const std::function<void()>& show, const std::function<bool()>& take);

// The same, where take returns why the input is refused (shown in the beeping error box),
// or nothing when it is valid.
bool RunUntilAccepted(const CommandContext& context, std::unique_ptr<ui::Dialog>& dialog,
                      const std::function<void()>& show,
                      const std::function<std::optional<std::string>()>& take);

}  // namespace program
