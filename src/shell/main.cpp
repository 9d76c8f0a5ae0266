// VELTRON: reads its command line, settles the folder of its files, makes sure it runs
// alone there and loads the settings. A verb then runs its task without the screens.
// Without a verb the screens need a terminal as standard input and output, or the start is
// refused before any file is touched. Otherwise it prepares the files and loads its texts
// while the screen is still the plain console, takes the terminal, runs the application
// until the user quits, gives the terminal back and releases the texts.
#include <unistd.h>

#include <cstdio>
#include <string_view>
#include <vector>
#include "input/settings_file.h"

#include "platform/os/clock.h"
#include "platform/os/cups_printer.h"
#include "platform/os/file_size_limit.h"
#include "platform/os/folder_lock.h"
#include "platform/os/io_error.h"
#include "platform/os/program_files.h"
#include "platform/ui/terminal/bell_speaker.h"
#include "platform/ui/terminal/terminal_keyboard.h"
#include "platform/ui/terminal/terminal_screen.h"
#include "program/state/program_state.h"
#include "program/viewers/help_loader.h"
#include "program/viewers/report_loader.h"
#include "shell/command_line.h"
#include "shell/file_set_folder.h"
#include "shell/startup_files.h"
#include "shell/veltron_app.h"
#include "shell/verbs/run_verb.h"

namespace {

// From taking the terminal to giving it back.
void RunOnTheTerminal(program::ProgramState& state) {
    ui::TerminalScreen terminal;
    os::SetFatalErrorCleanup([&terminal] { terminal.Restore(); });
    ui::TerminalKeyboard keyboard(terminal);
    ui::BellSpeaker speaker([&terminal] { terminal.Bell(); });
    os::SystemClock clock;
    // Esc gives up a wait on a print service that has stopped answering.
    os::CupsPrinter printer({.giveUp = [&keyboard] { return keyboard.EscTyped(); }});
    try {
        shell::VeltronApp app(state, terminal, terminal, {clock, speaker, keyboard, printer});
        // A long run polls the keyboard while the event loop stands still: a change of size
        // it reads is carried out at once, so that the screen is drawn for the new size.
        keyboard.OnResize([&app](ui::Point size) { app.Resize(size); });
        app.OpenFirstEntry();
        app.Run();
    } catch (...) {
        terminal.Restore();  // the terminal comes back before the failure is reported
        throw;
    }
    terminal.Restore();
    os::SetFatalErrorCleanup(nullptr);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    auto commandLine = shell::ReadCommandLine(arguments);
    if (const auto* screens = std::get_if<shell::StartOptions>(&commandLine);
        screens && !screens->verb && !(::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)))
        commandLine = shell::NoTerminalRefusal();
    if (const auto* answer = std::get_if<shell::CommandLineAnswer>(&commandLine)) {
        std::fputs(answer->text.c_str(), answer->onStandardError ? stderr : stdout);
        return answer->exitStatus;
    }
    const auto& start = std::get<shell::StartOptions>(commandLine);
    os::LetWritesBeyondTheSizeLimitFail();
    if (start.verb) os::SendConsoleMessagesToStandardError();
    const shell::FileSetLocation location = shell::SettleFileSetFolder(start.folder);
    const os::ProgramFiles& files = location.files;
    // Before any file of the set is read or written: two programs in one folder would
    // overwrite each other's settings and results. Held until the process ends.
    const os::FolderLock lock(files.Folder());
    if (lock.GetOutcome() == os::FolderLock::Outcome::kHeldElsewhere)
        os::EndWithConsoleMessage("VELTRON läuft bereits in diesem Ordner: " + files.Folder());
    program::ProgramState state(files, location.helpPath);
    // Before the result files are checked: whether the last result is taken over depends
    // on the autosave option. No window system yet, so no confirmation.
    input::ProcessSettings(state, input::SettingsMode::kInitial, false, nullptr);
    if (start.verb) return shell::RunVerb(*start.verb, start.verbArguments, state, stdout, stderr);
    shell::PrepareResultFiles(state);
    // Their failures are console lines: the screen must still be the plain console. Only a
    // valid result's report is shown; a refused one is not read (nor created when missing).
    if (state.lastResult.valid) program::LoadReportLines(state);
    program::LoadHelpLines(state);
    RunOnTheTerminal(state);
    program::FreeHelpLines(state);
    program::FreeReportLines(state);
    return 0;
}
