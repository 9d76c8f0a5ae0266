#pragma once
// What a reduction method needs beyond the system, whoever asks for it: the methods that
// cannot reduce a system, the basic-tip classes a system offers, and the engine's request
// for the method with the parameters the system holds.
#include <optional>
#include <string_view>

#include "engine/call/engine_request.h"
#include "program/state/edited_system.h"

namespace input {

// "Keine MINUS2 Kürzung möglich !" or "Keine Grundtipkürzung möglich !" when the system's
// method needs two multi-way matches and it has one; nothing when the method can run.
std::optional<std::string_view> MethodRefusal(const program::EditedSystem& system);

inline constexpr int kMostBasicTipClasses = 4;

// The basic-tip classes a system offers: one fewer than its multi-way matches, at least
// one and at most four.
int OfferedBasicTipClasses(const program::EditedSystem& system);
// A class the system does not offer becomes class 1.
void ClampBasicTipClass(program::EditedSystem& system);

// The request for the system's method with its parameters: the permutation counts (any
// negative one as -1, as VELTS.TRP keeps it), the basic-tip class (class 1 for two
// multi-way matches, which offer no other).
engine::EngineRequest MethodRequest(const program::EditedSystem& system);

}  // namespace input
