#include "input/settings_record.h"

#include "platform/os/binary_file.h"

namespace input {
namespace {

constexpr std::size_t kMatchCountOffset = 0;
constexpr std::size_t kDrawOffset = 2;
constexpr std::size_t kMaxWaysOffset = 3;
constexpr std::size_t kMethodOffset = 5;
constexpr std::size_t kAutosaveOffset = 7;
constexpr std::size_t kCoverageOffset = 9;
constexpr std::size_t kStakeOffset = kRecordSizeWithoutStake;

// The last column of the last match lands on 9 + 3 * 12 + 2 = 47, the final byte of the record.
constexpr std::size_t ColumnOffset(int match, int column) {
    return kCoverageOffset + 3 * static_cast<std::size_t>(match) + static_cast<std::size_t>(column);
}

bool IsDrawCharacter(char c) {
    return c == '0' || c == 'X';
}

// Column 1 "1", column 2 the draw character, column 3 "2", each or a blank; at least one.
bool IsCoverage(const engine::MatchCoverage& columns, char drawCharacter) {
    // With the draw character "X", the columns "1X " pass, while "10 " and three blanks fail.
    const char covered[3] = {'1', drawCharacter, '2'};
    bool any = false;
    for (int c = 0; c < 3; ++c) {
        if (columns[c] != covered[c] && columns[c] != program::kBlank) return false;
        any = any || columns[c] != program::kBlank;
    }
    return any;
}

}  // namespace

SettingsRecordBytes EncodeSettings(const Settings& settings) {
    SettingsRecordBytes bytes{};
    os::WriteU16(bytes, kMatchCountOffset, settings.matchCount);
    bytes[kDrawOffset] = static_cast<std::uint8_t>(settings.drawCharacter);
    os::WriteU16(bytes, kMaxWaysOffset, settings.maxWays);
    os::WriteU16(bytes, kMethodOffset, engine::MethodIndex(settings.method));
    os::WriteU16(bytes, kAutosaveOffset, settings.autosaveOption);
    for (int m = 0; m < engine::kMaxMatches; ++m)
        for (int c = 0; c < 3; ++c)
            bytes[ColumnOffset(m, c)] = static_cast<std::uint8_t>(settings.coverage[m][c]);
    os::WriteU16(bytes, kStakeOffset, settings.stakeCents);
    return bytes;
}

std::optional<Settings> DecodeSettings(const SettingsRecordBytes& bytes) {
    Settings settings;
    settings.matchCount = os::ReadU16(bytes, kMatchCountOffset);
    settings.drawCharacter = static_cast<char>(bytes[kDrawOffset]);
    settings.maxWays = os::ReadU16(bytes, kMaxWaysOffset);
    std::optional<engine::ReductionMethod> method =
        engine::MethodOfIndex(os::ReadU16(bytes, kMethodOffset));
    settings.autosaveOption = os::ReadU16(bytes, kAutosaveOffset);
    for (int m = 0; m < engine::kMaxMatches; ++m)
        for (int c = 0; c < 3; ++c)
            settings.coverage[m][c] = static_cast<char>(bytes[ColumnOffset(m, c)]);
    settings.stakeCents = os::ReadU16(bytes, kStakeOffset);

    if (settings.matchCount < 1 || settings.matchCount > engine::kMaxMatches) return {};
    if (!IsDrawCharacter(settings.drawCharacter) || !method) return {};
    if (settings.autosaveOption != program::kAutosaveOn &&
        settings.autosaveOption != program::kAutosaveOff)
        return {};
    if (!engine::IsStake(settings.stakeCents)) return {};
    for (const engine::MatchCoverage& columns : settings.coverage)
        if (!IsCoverage(columns, settings.drawCharacter)) return {};
    settings.method = *method;
    return settings;
}

Settings SettingsOf(const program::ProgramState& state) {
    const program::EditedSystem& system = state.system;
    return {system.matchCount,    system.drawCharacter, system.maxWays,  system.method,
            state.autosaveOption, system.coverage,      state.stakeCents};
}

void TakeOverSettings(const Settings& settings, program::ProgramState& state) {
    program::EditedSystem& system = state.system;
    system.matchCount = settings.matchCount;
    system.drawCharacter = settings.drawCharacter;
    system.method = settings.method;
    state.autosaveOption = settings.autosaveOption;
    state.stakeCents = settings.stakeCents;
    system.coverage = settings.coverage;
    system.DeriveMultiWayData();
    system.basicTipClass = 1;
}

}  // namespace input
