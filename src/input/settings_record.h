#pragma once
// VELTS.EST: the user's system and options from one run to the next, one 50-byte record,
// integers little-endian, no gaps: matchCount (2), draw character (1), MaxWays (2), method
// index (2), autosave option (2), the three outcome columns of each of the 13 matches, and
// the stake per row in cents (2). The stake came last, after the 48 bytes of the files
// written before it, which load with the default stake.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "program/state/edited_system.h"
#include "program/state/program_state.h"

namespace input {

inline constexpr std::size_t kSettingsRecordSize = 50;
// The record of the files written before the stake.
inline constexpr std::size_t kRecordSizeWithoutStake = 48;
using SettingsRecordBytes = std::array<std::uint8_t, kSettingsRecordSize>;

struct Settings {
    std::uint16_t matchCount = 11;
    char drawCharacter = '0';
    std::uint16_t maxWays = 1;
    engine::ReductionMethod method = engine::ReductionMethod::kMinus1Fast;
    std::uint16_t autosaveOption = program::kAutosaveOn;
    std::array<engine::MatchCoverage, engine::kMaxMatches> coverage =
        program::EditedSystem{}.coverage;
    std::uint16_t stakeCents = engine::kDefaultStakeCents;
};

SettingsRecordBytes EncodeSettings(const Settings& settings);
// The settings of a record the program could have written, or nothing for a damaged one:
// a match count outside 1 to 13, a draw character other than "0" and "X", a method index
// outside 0 to 4, an autosave option other than 0 and 1, or a match (any of the 13) whose
// columns are not "1" or blank, the draw character or blank, "2" or blank, or are all
// blank, or a stake outside 0,01 to 99,99 EUR. The kept MaxWays is not judged: loading derives it
// afresh.
std::optional<Settings> DecodeSettings(const SettingsRecordBytes& bytes);

// What a save keeps of the state, and what a load gives it back.
Settings SettingsOf(const program::ProgramState& state);
// Replaces the system (but its permutation counts) and the autosave option, derives the
// multi-way values afresh and resets the basic-tip class; the results are left alone.
void TakeOverSettings(const Settings& settings, program::ProgramState& state);

}  // namespace input
