#pragma once
// The match input texts: what the fields of "EINGABEN" show, one text of up to three
// outcome characters per match, and their check.
#include <array>
#include <string>

#include "program/state/edited_system.h"

namespace input {

using MatchInputTexts = std::array<std::string, engine::kMaxMatches>;

// Normalises the texts of the system's matches: each becomes its three outcome columns
// ('21' becomes '1 2', 'xx' ' 0 ' or ' X '), or "---" when it names no outcome. Only when
// every match names one is the coverage replaced by them (true); otherwise the coverage is
// left as it was (false). Texts and coverage beyond the match count stay untouched.
bool ValidateMatchInput(program::EditedSystem& system, MatchInputTexts& texts);

}  // namespace input
