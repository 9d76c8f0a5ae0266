#pragma once
// The match input texts: what the fields of "EINGABEN" show, one text of up to three
// outcome characters per match, and their check.
#include <array>
#include <string>
#include <string_view>

#include "program/state/edited_system.h"

namespace input {

using MatchInputTexts = std::array<std::string, engine::kMaxMatches>;

// The most characters a match's field holds.
inline constexpr std::size_t kMatchFieldLength = 3;

// Whether the text can be typed into a match's field and names an outcome there: one to
// three characters, each an outcome key (a blank is one of the keys the field refuses).
bool IsTypedMatch(std::string_view text);

// Normalises the texts of the system's matches: each becomes its three outcome columns
// ('21' becomes '1 2', 'xx' ' 0 ' or ' X '), or "---" when it names no outcome. Only when
// every match names one is the coverage replaced by them (true); otherwise the coverage is
// left as it was (false). Texts and coverage beyond the match count stay untouched.
bool ValidateMatchInput(program::EditedSystem& system, MatchInputTexts& texts);

}  // namespace input
