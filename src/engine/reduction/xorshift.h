#pragma once
// The local searches' random numbers: xorshift64, the same sequence from the same seed on
// every run and machine, so that the same effort gives the same rows.
#include <cstdint>

namespace engine {

class Xorshift64 {
public:
    std::uint64_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    // A number below `bound` (not 0).
    std::uint32_t Below(std::uint32_t bound) { return static_cast<std::uint32_t>(Next() % bound); }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15u;
};

}  // namespace engine
