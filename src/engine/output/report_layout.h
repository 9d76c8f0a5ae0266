#pragma once
// The layout of a reduced system that the report and the printout share: eight header lines
// with the system, its size and the method, then the kept rows, fifteen side by side per
// block. A block is a number line, an empty line, a line per match and two empty lines.
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "engine/call/engine_call.h"
#include "engine/output/reduced_system.h"

namespace engine {

// What a layout is written in: code page 437 for the report file, plain ASCII for a printer.
enum class ReportCharacters { kCodePage437, kPlainAscii };

inline constexpr std::size_t kHeaderLines = 8;

// The header lines: the system, its size, the method and the rows kept.
std::array<std::string, kHeaderLines> ReportHeader(const ReducedSystem& reduced,
                                                   ReportCharacters characters);

class ReportLayout {
public:
    // The layout of the reduced system, which must outlive it. Its block is assembled in
    // the call's memory: when the memory guard refuses it the call stops and the layout has
    // no blocks.
    ReportLayout(EngineCall& run, const ReducedSystem& reduced, ReportCharacters characters);

    std::array<std::string, kHeaderLines> Header() const;
    // The kept rows in list order: as each block is complete, its lines go to `write`. Ends
    // early when `write` returns false.
    void ForEachBlock(const std::function<bool(std::span<const std::string>)>& write);

private:
    const ReducedSystem& reduced_;
    ReportCharacters characters_;
    std::span<char> block_;
};

}  // namespace engine
