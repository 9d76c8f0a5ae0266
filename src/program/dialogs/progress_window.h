#pragma once
// The "AUSFÜHRUNG" window that stands while the engine works: the matches, the method and
// the Esc hint for a reduction, or only "Bitte warten !" for printing and winner
// determination. It draws from the program state; its content never changes.
#include "platform/ui/views/window.h"
#include "program/state/program_state.h"

namespace program {

struct CommandContext;

class ProgressWindow : public ui::Window {
public:
    ProgressWindow(const ui::Rect& bounds, const ProgramState& state);
    void Draw() override;

private:
    const ProgramState& state_;
};

// Builds the window for the current layout and inserts it into the desktop, drawn at once.
// The caller closes it with the close command to the desktop when the engine has returned.
void OpenProgressWindow(const CommandContext& context);

}  // namespace program
