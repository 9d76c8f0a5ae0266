#pragma once
// One modal pass of a dialog: onto the desktop, run until a command ends it, off the desktop
// again. Between passes the dialog stays its caller's, who may read its fields, fill them
// anew and run it once more, or let it go.
#include <cstdint>
#include <memory>

#include "platform/ui/views/dialog.h"

namespace ui {

class Application;

// Returns the command that ended the pass. When the heap budget refuses the dialog, it is
// gone (the pointer is null afterwards) and the pass counts as cancelled.
std::uint16_t ExecDialog(Application& app, std::unique_ptr<Dialog>& dialog);

}  // namespace ui
