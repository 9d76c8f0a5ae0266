#pragma once
// One call of the engine: what the user interface asks for, and the platform services the
// engine works with.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/call/line_sink.h"
#include "engine/call/memory_gauge.h"
#include "engine/call/page_break_display.h"
#include "engine/call/search_display.h"
#include "engine/output/stake.h"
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
};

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
    SearchDisplay* searchView = nullptr;            // compute by the maximum method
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
