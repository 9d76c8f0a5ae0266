/*
 * Derives what the rest of the program needs from the coverage array: row and way counts, a
 * match's column text, and the cached multi-way values. Those cached values change only when
 * DeriveMultiWayData is called, whereas Counts() recomputes on every call.
 */
#include "program/state/edited_system.h"

#include <span>

namespace program {

engine::CoverageCounts EditedSystem::Counts() const {
    // Entries beyond matchCount may still hold coverage, so they are cut off before counting.
    return engine::CountCoverage(std::span(coverage).first(matchCount), drawCharacter);
}

std::string EditedSystem::MatchCoverageText(int m) const {
    const engine::MatchCoverage& c = coverage[m - 1];
    return {c[0], c[1], c[2]};
}

void EditedSystem::DeriveMultiWayData() {
    const engine::CoverageCounts counts = Counts();
    maxWays = counts.maxWays;
    multiWayCount = counts.multiWayCount;
    multiWayOutcomeCounts = counts.multiWayOutcomeCounts;
}

void EditedSystem::ChangeDrawCharacter(char character) {
    drawCharacter = character;
    for (engine::MatchCoverage& columns : coverage)
        if (columns[1] != kBlank) columns[1] = character;
}

}  // namespace program
