// VELTRON: prepares its files while the screen is still the plain console, takes the
// terminal, runs the application until the user quits, and gives the terminal back.
#include "input/settings_file.h"
#include "platform/os/clock.h"
#include "platform/os/io_error.h"
#include "platform/os/program_files.h"
#include "platform/ui/terminal/bell_speaker.h"
#include "platform/ui/terminal/terminal_keyboard.h"
#include "platform/ui/terminal/terminal_screen.h"
#include "program/program_state.h"
#include "shell/startup_files.h"
#include "shell/veltron_app.h"

int main() {
    program::ProgramState state(os::ProgramFiles::OfRunningProgram());
    input::ProcessSettings(state, "initial", "nein", nullptr);  // no window system yet
    shell::PrepareResultFiles(state);
    ui::TerminalScreen terminal;
    os::SetFatalErrorCleanup([&terminal] { terminal.Restore(); });
    ui::TerminalKeyboard keyboard(terminal);
    ui::BellSpeaker speaker([&terminal] { terminal.Bell(); });
    os::SystemClock clock;
    try {
        shell::VeltronApp app(state, terminal, terminal, {clock, speaker, keyboard});
        app.Run();
    } catch (...) {
        terminal.Restore();  // the terminal comes back before the failure is reported
        throw;
    }
    terminal.Restore();
    os::SetFatalErrorCleanup(nullptr);
    return 0;
}
