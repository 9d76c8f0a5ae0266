#pragma once
// What the end-to-end tests look for on the program's screen, and how a session should end.
#include <string>
#include <vector>

#include "tmux_session.h"

namespace e2e {

// The top row of the emblem in the middle of the base window.
inline const std::string kEmblemTop = "\xDB\xDB      \xDB\xDB";

// The program's picture at that terminal size: the clock at the right of the menu bar, the
// free-memory display at the right of the status line.
bool StartPictureAt(const std::vector<std::string>& rows, int width, int height);

// The match input dialog the program opens by itself at start-up, left with Esc.
void DismissFirstEntry(TmuxSession& session);

// Quits with Alt-X and checks that the program ended with exit code 0 and left the terminal
// as it found it.
void ExpectCleanExit(TmuxSession& session);

}  // namespace e2e
