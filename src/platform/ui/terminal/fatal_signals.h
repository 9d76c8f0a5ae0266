#pragma once
// Every signal that ends the program gives the terminal back first. The handler does only
// what is safe in a signal handler: it writes bytes prepared beforehand, sets the
// terminal's saved modes again, and ends the program by the same signal with its default
// action. Signals the program was started with ignored stay ignored, and signals someone
// else already handles (a sanitizer's, for instance) are left to that handler.
#include <string_view>

struct termios;

namespace ui {

// Installs the handler; until the terminal is handed over below it ends the program as
// the signal's default action would. Call before the curses library takes the terminal,
// so that it leaves the interrupt and termination signals to us.
void InstallFatalSignalHandlers();

// Where the handler writes the bytes that give the terminal back (cut to a few hundred),
// and where it restores the modes (null: none).
void GiveTerminalBackOnFatalSignals(int outputFd, std::string_view restoreBytes, int modesFd,
                                    const termios* modes);
// New bytes to write, as after a change of the terminal's size.
void ChangeRestoreBytes(std::string_view restoreBytes);
// From now on the terminal needs nothing (it has been given back).
void ForgetTerminalOnFatalSignals();

}  // namespace ui
