#pragma once
// The check of the permutation picture: the numbers of home wins, draws and away wins
// required among the multi-way matches, a field left empty meaning any number.
#include <array>
#include <string>

#include "program/state/edited_system.h"

namespace input {

// Home wins, draws, away wins, as typed: at most two characters each, as the fields hold.
using PermutationTexts = std::array<std::string, 3>;
inline constexpr std::size_t kPermutationFieldLength = 2;

// Reads the three texts into the system's permutation counts (-1 for an empty field, 0
// for one that is no number; they keep these values whatever the verdict) and tells
// whether the counts can be met by the multi-way matches. When they cannot, a field that
// is no number or asks for more than the matches offer shows "-", the others what was typed.
bool ValidatePermutationInput(program::EditedSystem& system, PermutationTexts& texts);
// Whether the system's permutation counts, as last accepted, can be met by its multi-way
// matches as they are now.
bool PermutationCountsFit(const program::EditedSystem& system);

}  // namespace input
