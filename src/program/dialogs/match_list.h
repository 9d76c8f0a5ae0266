#pragma once
// The list of the system's matches on the left of the method and winner dialogs: one line
// per match, its number and its three outcome columns (' 1.  1 2'), in the middle of the
// dialog's height.
#include "platform/ui/views/dialog.h"
#include "program/state/edited_system.h"

namespace program {

// The dialog row above the first match.
int MatchListTop(int dialogHeight, int matches);

void InsertMatchList(ui::Dialog& dialog, const EditedSystem& system, int dialogHeight);

}  // namespace program
