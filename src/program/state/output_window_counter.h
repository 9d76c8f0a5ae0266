#pragma once
// The number of the next "AUSGABE" window: each tip-row display takes the next one, and
// every reduction run starts the count again, so the first window after a run is 1.
#include <cstdint>

namespace program {

class OutputWindowCounter {
public:
    std::uint16_t Next() { return ++value_; }
    void Reset() { value_ = 0; }
    std::uint16_t Value() const { return value_; }

private:
    std::uint16_t value_ = 0;
};

}  // namespace program
