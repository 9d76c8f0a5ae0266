#pragma once
// One call of the engine: what the user interface asks for, and the platform services the
// engine works with.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/call/line_sink.h"
#include "engine/call/memory_gauge.h"
#include "engine/call/page_break_display.h"
#include "engine/call/search_display.h"
#include "platform/os/clock.h"
#include "platform/os/file_replacement.h"
#include "platform/os/heap_budget.h"
#include "platform/os/keyboard.h"
#include "platform/os/printer.h"
#include "platform/os/program_files.h"
#include "platform/os/speaker.h"

namespace engine {

enum class EngineMode {
    kCompute,              // reduce the system of VELTS.TRS by its method
    kPrint,                // print the reduced system of VELTS.TRD
    kWinnerDetermination,  // count the winning rows of the reduced system
    kGuarantee,            // what the reduced system wins in every outcome of its tips
    kImprove,              // a smaller covering of the last result, put in its place
    kCompare,              // the methods tried on a system in memory; no file but VELTS.BMS
};

// The home wins, draws and away wins a permutation keeps among the multi-way matches; a
// negative count accepts any number.
struct PermutationCounts {
    std::int16_t homeWins = 0;
    std::int16_t draws = 0;
    std::int16_t awayWins = 0;

    // By outcome column: 0 home wins, 1 draws, 2 away wins.
    constexpr std::int16_t& operator[](std::size_t outcome) {
        return outcome == 0 ? homeWins : outcome == 1 ? draws : awayWins;
    }
    constexpr std::int16_t operator[](std::size_t outcome) const {
        return outcome == 0 ? homeWins : outcome == 1 ? draws : awayWins;
    }
    bool operator==(const PermutationCounts&) const = default;
};

// The parameters of the method, as the report's method line shows them.
struct MethodParameters {
    PermutationCounts permutationCounts{};
    std::int16_t basicTipClass = 0;
    bool improved = false;  // the rows are a covering the improvement run made smaller
};

// How long the improvement run searches. The same effort gives the same rows; the time is a
// safety stop.
struct ImprovementLimits {
    // The search ends when this many moves a row of the full system brought no smaller
    // covering (fewer where a neighbourhood holds more than MINUS1's 17 rows).
    std::uint32_t stallMovesPerRow = 50'000;
    std::chrono::seconds time{300};
};

struct MethodComparison;

// The stake per row unless the player sets another: 0,50 EUR, as the pools charge today.
inline constexpr std::uint16_t kDefaultStakeCents = 50;

// The method is not asked for: it comes with the system in VELTS.TRS.
struct EngineRequest {
    EngineMode mode = EngineMode::kCompute;
    PermutationCounts permutationCounts{};        // compute by permutation
    std::optional<std::int16_t> basicTipClass{};  // compute by basic tips; empty: none given
    std::string winningRow{};                     // winner determination
    // Compute: the system to reduce, written aside by the caller, and put in place as
    // VELTS.TRS together with the result; without it the system of VELTS.TRS is reduced.
    os::FileReplacement* newSystemRecord = nullptr;
    MemoryGauge* memoryView = nullptr;
    PageBreakDisplay* pageBreakView = nullptr;      // print
    LineSink* guaranteeLines = nullptr;             // guarantee: takes the table's lines
    std::uint16_t stakeCents = kDefaultStakeCents;  // guarantee: the stake per row, for the cost
    SearchDisplay* searchView = nullptr;            // compute by the maximum method, improve
    ImprovementLimits improvement{};                // improve
    // Compute: the call ends with kTimeLimitMessage at its first abort point after this.
    std::optional<std::chrono::milliseconds> timeLimit{};
    MethodComparison* comparison = nullptr;  // compare: the system, the methods, their outcomes
};

struct EngineServices {
    const os::ProgramFiles& files;
    os::Keyboard& keyboard;
    os::Speaker& speaker;
    os::Clock& clock;
    os::HeapBudget& heap;
    os::Printer& printer;
};

}  // namespace engine
