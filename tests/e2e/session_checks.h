#pragma once
// What the end-to-end tests look for on the screen and in how the program left its
// terminal.
#include <chrono>
#include <string>
#include <vector>

#include "tmux_session.h"

namespace e2e {

// The top row of the emblem in the middle of the base window.
inline const std::string kEmblemTop = "\xDB\xDB      \xDB\xDB";
// The verdict of a reduction that succeeded, as its box shows it.
inline const std::string kReduced = "Kürzung fehlerfrei durchgeführt.";

bool IsClock(const std::string& text);
// The program's start picture, at the terminal's size: clock and free-memory display.
bool StartPictureAt(const std::vector<std::string>& rows, int width, int height);
// The match input dialog the program opens by itself at start-up, left with Esc.
void DismissFirstEntry(TmuxSession& session);
// Waits for a dialog or box by its text and answers it with the keys.
void Answer(TmuxSession& session, const std::string& text, const std::vector<std::string>& keys);
// Sets the number of matches in its options dialog, moving from the one it shows.
void ChooseMatchCount(TmuxSession& session, int shown, int wanted);
// Types a system into the entry dialog (F3), one text of outcomes per match ("10", "102"),
// and confirms it; the method choice follows.
void TypeSystem(TmuxSession& session, const std::vector<std::string>& matches);
// At the entry dialog the program opens at start: seven three-way matches among the eleven
// it offers, reduced by MINUS1 fast to 239 of 2187 rows (on five printout pages).
void ReduceSevenThreeWayFast(TmuxSession& session);
// The figure of the free-memory display, in bytes (-1 where it shows none).
long FreeMemory(const std::vector<std::string>& rows);
// Waits while the progress window shows until the maximum method of five three-way matches
// holds its lists: the free-memory figure well below the one given (taken at the method
// choice), by more than any dialog takes, and the size being tried shown. Then the search
// is under way. False after the timeout.
bool WaitForTheSearchLists(TmuxSession& session, long figureAtTheChoice);
// Waits for the end of the session and tells whether the terminal is as the program found
// it: cooked (echo on), the alternate screen and the mouse reports off, the cursor shown.
void ExpectTerminalGivenBack(TmuxSession& session);
// Whether the process has ended (or is a zombie) within the time.
bool EndsWithin(int pid, std::chrono::milliseconds time);
// Quits with Alt-X: exit code 0, and the terminal given back.
void ExpectCleanExit(TmuxSession& session);

}  // namespace e2e
