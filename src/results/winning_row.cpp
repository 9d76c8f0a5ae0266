#include "results/winning_row.h"

#include <algorithm>

#include "engine/system/draw_key.h"
#include "platform/os/binary_file.h"

namespace results {
namespace {

// The first covered outcome of match m (1-based); a blank when none is covered.
char FirstCovered(const program::EditedSystem& system, int m) {
    const engine::MatchCoverage& columns = system.coverage[static_cast<std::size_t>(m - 1)];
    auto covered =
        std::find_if(columns.begin(), columns.end(), [](char c) { return c != program::kBlank; });
    return covered == columns.end() ? program::kBlank : *covered;
}

}  // namespace

program::EditedSystem WinningRowSystem(const program::ProgramState& state) {
    engine::SystemRecordBytes bytes{};
    if (!os::ReadFileHead(state.paths.systemRecord, bytes)) return state.system;
    const engine::SystemRecord record = engine::DecodeSystemRecord(bytes);
    if (record.matchCount < 1 || record.matchCount > engine::kMaxMatches) return state.system;
    program::EditedSystem system = state.system;
    system.matchCount = record.matchCount;
    system.coverage = record.grid;
    system.ChangeDrawCharacter(state.system.drawCharacter);
    system.DeriveMultiWayData();
    return system;
}

bool NormalizeWinningRow(std::string& row, const program::EditedSystem& system) {
    const int n = system.matchCount;
    if (row == " ") row.clear();
    for (int m = static_cast<int>(row.size()) + 1; m <= n; ++m) row += FirstCovered(system, m);
    row.resize(static_cast<std::size_t>(n));
    bool valid = true;
    for (char& c : row) {
        if (!engine::IsOutcomeKey(c)) {
            c = '-';
            valid = false;
        } else if (engine::IsDrawKey(c)) {
            c = system.drawCharacter;
        }
    }
    return valid;
}

}  // namespace results
