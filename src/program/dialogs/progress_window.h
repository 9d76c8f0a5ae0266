#pragma once
// The "AUSFÜHRUNG" window that stands while the engine works: the matches, the method and
// the Esc hint for a reduction, or only "Bitte warten !" for printing and winner
// determination. Its content never changes.
#include "platform/ui/views/window.h"
#include "program/state/edited_system.h"

namespace program {

struct CommandContext;

enum class ProgressLayout {
    kReduction,  // the system, the method and the Esc hint
    kWaitOnly,   // only "Bitte warten !"
};

class ProgressWindow : public ui::Window {
public:
    ProgressWindow(const ui::Rect& bounds, const EditedSystem& system, ProgressLayout layout);
    void Draw() override;

private:
    const EditedSystem& system_;
    ProgressLayout layout_;
};

// Builds the window of the layout for the system being edited and inserts it into the
// desktop, drawn at once. The window, or null when the memory budget refused it; the caller
// closes it with the close command when the engine has returned.
ProgressWindow* OpenProgressWindow(const CommandContext& context, ProgressLayout layout);

}  // namespace program
