#pragma once
// The improvement run: a smaller covering of the same full system within the same distance,
// from a covering given. First the coverings made of whole classes of a map onto a smaller
// group (class_cover.h), then a descent by the local search (annealed_cover.h): one row below
// the best covering so far, the rows move until every row is covered again; that covering is
// the best, and one row more is given up. The moves depend only on the system and the start,
// so the same effort gives the same rows.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/call/engine_call.h"
#include "engine/system/full_system.h"
#include "engine/system/row_number_list.h"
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
