#pragma once
// VELTS.BLD: the report of a reduction. A header with the system, its size and the method,
// then the kept rows, fifteen side by side per block. The printout repeats the report's
// layout.
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/call/engine_call.h"
#include "platform/os/file_replacement.h"

namespace engine {

// Writes the report aside, for `pending` to put in place; a failure stops the call.
void WriteReport(EngineCall& run, os::FileReplacement& pending);

inline constexpr std::size_t kHeaderLines = 8;
inline constexpr std::size_t kBlockRows = 15;

// The header lines of the call's system, method and kept rows.
std::array<std::string, kHeaderLines> ReportHeader(const EngineCall& run);
// The block assembled in memory, a character per match and row, from the call's memory;
// empty when the memory guard has stopped the call.
std::span<char> AllocateBlockMatrix(EngineCall& run);
// The kept rows in list order, fifteen to a block: as each block is complete, its lines
// (number line, empty line, a line per match, two empty lines) go to `write`. Ends early
// when `write` returns false.
void ForEachBlock(const EngineCall& run, std::span<char> matrix,
                  const std::function<bool(std::span<const std::string>)>& write);

}  // namespace engine
