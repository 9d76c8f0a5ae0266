#pragma once
// The option dialogs of the options menu: the number of matches, the draw character, the
// stake per row and the autosave option. Ok takes the choice over and, with autosave on, saves the
// settings without confirmation (the autosave dialog always saves); Cancel changes nothing.
#include "program/commands/command_context.h"

namespace input {

// Command 106, "ANZAHL DER SPIELE". A number other than the current one makes the last
// result unusable until the next reduction.
void MatchCountDialog(const program::CommandContext& context);
// Command 107, "NULLZEICHEN": the new character also goes into every covered draw column
// of all 13 matches.
void DrawCharacterDialog(const program::CommandContext& context);
// Command 117, "EINSATZ": the stake per tip row, from 0,01 to 99,99 EUR, typed as an
// amount; anything else is refused and the dialog shown again.
void StakeDialog(const program::CommandContext& context);
// Command 114, "AUTOSPEICHERN".
void AutosaveDialog(const program::CommandContext& context);

}  // namespace input
