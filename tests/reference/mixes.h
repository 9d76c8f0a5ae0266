#pragma once
// Systems named by their mix of matches, one digit per match: '1' a single-way match, '2' a
// two-way match, '3' a three-way match ("3322" is two three-way then two two-way matches).
// The covered columns of the two-way matches vary with their position, so the outcome
// characters vary while the numbering depends on the mix alone.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/full_system.h"
#include "engine/system/system_record.h"

namespace reference {

engine::SystemRecord MixSystemRecord(
    std::string_view mix, engine::ReductionMethod method = engine::ReductionMethod::kMinus1Fast);
engine::FullSystem MixSystem(std::string_view mix);

// Every mix of two- and three-way matches with 1 to maxLength matches, in every order.
std::vector<std::string> AllMixes(int maxLength);

// `count` mixes of up to 13 matches drawn from a fixed seed, each with more than
// minRows and at most maxRows rows and a neighbourhood of at most maxNeighbourhood rows; some hold
// single-way matches.
std::vector<std::string> SampledMixes(std::uint32_t seed, int count, std::uint32_t minRows,
                                      std::uint32_t maxRows, std::uint16_t maxNeighbourhood = 255);

}  // namespace reference
