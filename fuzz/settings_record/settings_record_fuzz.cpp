// VELTS.EST as any file could hold it: a record is either refused or decoded to settings the
// program could have written, which encode back to the very same bytes. And every record
// the program can write is taken back as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "input/settings_record.h"
#include "property.h"

namespace {

using fuzz::Require;
using input::Settings;

bool IsCoverage(const engine::MatchCoverage& columns, char drawCharacter) {
    const char covered[3] = {'1', drawCharacter, '2'};
    bool any = false;
    for (std::size_t c = 0; c < 3; ++c) {
        if (columns[c] != covered[c] && columns[c] != program::kBlank) return false;
        any = any || columns[c] == covered[c];
    }
    return any;
}

bool Admissible(const Settings& s) {
    if (s.matchCount < 1 || s.matchCount > engine::kMaxMatches) return false;
    if (s.drawCharacter != '0' && s.drawCharacter != 'X') return false;
    if (engine::MethodIndex(s.method) >= engine::kMethodCount) return false;
    if (s.autosaveOption != program::kAutosaveOn && s.autosaveOption != program::kAutosaveOff)
        return false;
    if (s.stakeCents < 1 || s.stakeCents > engine::kMaxStakeCents) return false;
    return std::all_of(s.coverage.begin(), s.coverage.end(),
                       [&](const auto& columns) { return IsCoverage(columns, s.drawCharacter); });
}

bool Same(const Settings& a, const Settings& b) {
    return a.matchCount == b.matchCount && a.drawCharacter == b.drawCharacter &&
           a.maxWays == b.maxWays && a.method == b.method && a.autosaveOption == b.autosaveOption &&
           a.coverage == b.coverage && a.stakeCents == b.stakeCents;
}

// Settings the program could write, each field chosen by the input's bytes.
Settings AdmissibleSettings(const input::SettingsRecordBytes& bytes) {
    Settings s;
    s.matchCount = static_cast<std::uint16_t>(1 + bytes[0] % engine::kMaxMatches);
    s.drawCharacter = bytes[1] % 2 ? 'X' : '0';
    s.maxWays = static_cast<std::uint16_t>(bytes[2] | bytes[3] << 8);
    s.method = *engine::MethodOfIndex(static_cast<std::uint16_t>(bytes[4] % engine::kMethodCount));
    s.autosaveOption = bytes[5] % 2 ? program::kAutosaveOff : program::kAutosaveOn;
    for (std::size_t m = 0; m < s.coverage.size(); ++m) {
        const int mask = 1 + bytes[6 + m] % 7;  // at least one column covered
        const char covered[3] = {'1', s.drawCharacter, '2'};
        for (std::size_t c = 0; c < 3; ++c)
            s.coverage[m][c] = mask & (1 << c) ? covered[c] : program::kBlank;
    }
    s.stakeCents =
        static_cast<std::uint16_t>(1 + (bytes[19] | bytes[20] << 8) % engine::kMaxStakeCents);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    input::SettingsRecordBytes bytes{};
    std::copy_n(data, std::min(size, bytes.size()), bytes.begin());

    if (std::optional<Settings> settings = input::DecodeSettings(bytes)) {
        Require(Admissible(*settings), "decoded settings are admissible");
        Require(input::EncodeSettings(*settings) == bytes, "decoded settings encode back");
    }

    const Settings written = AdmissibleSettings(bytes);
    std::optional<Settings> read = input::DecodeSettings(input::EncodeSettings(written));
    Require(read && Same(*read, written), "written settings are read back unchanged");
    return 0;
}
