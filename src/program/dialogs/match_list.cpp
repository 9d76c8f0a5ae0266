/*
 * Fills a dialog with one static text per match, in a block centred in the dialog's height.
 */
#include "program/dialogs/match_list.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/ui/controls/static_text.h"

namespace program {

int MatchListTop(int dialogHeight, int matches) {
    // This is the row above the list because matches count from 1: height 20 with 11 matches gives
    // 9 / 2 - 1 = 3, so the lines take rows 4 to 14.
    return (dialogHeight - matches) / 2 - 1;
}

void InsertMatchList(ui::Dialog& dialog, const EditedSystem& system, int dialogHeight) {
    const int top = MatchListTop(dialogHeight, system.matchCount);
    for (int m = 1; m <= system.matchCount; ++m) {
        char number[32];
        std::snprintf(number, sizeof number, "%2d.  ", m);
        dialog.Insert(std::make_unique<ui::StaticText>(ui::Rect(5, top + m, 15, top + m + 1),
                                                       number + system.MatchCoverageText(m)));
    }
}

}  // namespace program
