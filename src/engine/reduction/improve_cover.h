#pragma once
// The improvement run: a smaller covering of the same full system within the same distance,
// found by a local search from a covering given. One row below the best covering so far, the
// rows move one at a time, each to a neighbour of a row left uncovered, the row given up the
// one whose move loses the fewest rows; a move that loses rows is taken now and then, the
// more rarely the longer the search cools, and the cooling starts again when it is cold.
// Once every row is covered again, that covering is the best and one row more is given up.
// The moves depend only on the system and the start, so the same effort gives the same rows.
#include <cstdint>
#include <span>

#include "engine/call/engine_call.h"
#include "engine/system/full_system.h"
#include "engine/system/row_number_list.h"

#include <string_view>

#include "platform/os/cp437.h"

namespace engine {

// The verdicts of an improvement run that leaves the last result as it was.
inline constexpr std::string_view kSmallestAlreadyMessage =
    "Das Maximalverfahren hat schon die wenigsten Reihen !"_cp437;
inline constexpr std::string_view kNoCoveringMessage =
    "Nur eine Kürzung MINUS1 oder MINUS2 kann verbessert werden !"_cp437;
inline constexpr std::string_view kNothingSmallerMessage = "Keine kleinere Kürzung gefunden."_cp437;

// The fewest rows that every row of the full system can have within `radius` wrong matches:
// no row's neighbourhood holds more than its own size.
std::uint32_t SphereBound(const FullSystem& system, int radius);

// The best covering found, ascending: the start itself (sorted) when none is smaller. The
// search ends at the sphere bound, at the limits, or when the user asks for the best so far
// (Enter); an abort key stops the call.
RowNumberList ImproveCover(EngineCall& run, const FullSystem& system, int radius,
                           std::span<const std::uint16_t> start, const ImprovementLimits& limits);

}  // namespace engine
