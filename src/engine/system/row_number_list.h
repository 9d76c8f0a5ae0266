#pragma once
// A reduced system's rows: what a reduction or selection keeps, and what VELTS.TRD holds.
#include <cstdint>
#include <span>

namespace engine {

// Count and row numbers, in the order they were chosen or read.
struct RowNumberList {
    std::uint16_t count = 0;
    std::span<std::uint16_t> rows;  // capacity; entries past count are unset
    std::span<const std::uint16_t> Used() const { return rows.first(count); }
};

}  // namespace engine
