#pragma once
// What the method dialogs share: the list of the system's matches on their left, the
// number of rows of the full system, and the "Abbrechen" and "~O~k" buttons side by side.
#include <memory>
#include <string_view>

#include "platform/ui/views/dialog.h"
#include "program/state/program_state.h"

namespace input {

// A dialog of the given size, centred on the screen, with one line per match on its left
// (' 1.  1 2', vertically centred) and "Anzahl der Tipreihen : " with the number of rows of
// the full system at the given place.
std::unique_ptr<ui::Dialog> MakeMethodDialog(const program::ProgramState& state, int width,
                                             int height, std::string_view title,
                                             const ui::Rect& rowCountBounds);

// "Abbrechen" (Cancel) at column 41 and "~O~k" (Ok, the default) at column 21 of row y, in
// this order of the Tab key.
void InsertCancelAndOk(ui::Dialog& dialog, int y);

}  // namespace input
