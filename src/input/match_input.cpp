#include "input/match_input.h"

#include <algorithm>

#include "engine/system/draw_key.h"

namespace input {
namespace {

// The outcome columns a text names: "1", the draw keys "0", "x", "X" (as the draw
// character) and "2", in any order and repetition; everything else is ignored.
engine::MatchCoverage CoverageOf(std::string_view text, char drawCharacter) {
    engine::MatchCoverage columns = {program::kBlank, program::kBlank, program::kBlank};
    for (char c : text.substr(0, kMatchFieldLength)) {
        if (c == '1')
            columns[0] = '1';
        else if (engine::IsDrawKey(c))
            columns[1] = drawCharacter;
        else if (c == '2')
            columns[2] = '2';
    }
    return columns;
}

}  // namespace

bool IsTypedMatch(std::string_view text) {
    return !text.empty() && text.size() <= kMatchFieldLength &&
           std::all_of(text.begin(), text.end(), engine::IsOutcomeKey);
}

bool ValidateMatchInput(program::EditedSystem& system, MatchInputTexts& texts) {
    std::array<engine::MatchCoverage, engine::kMaxMatches> scratch{};
    bool valid = true;
    for (int m = 0; m < system.matchCount; ++m) {
        scratch[m] = CoverageOf(texts[m], system.drawCharacter);
        bool none = std::all_of(scratch[m].begin(), scratch[m].end(),
                                [](char c) { return c == program::kBlank; });
        texts[m] = none ? "---" : std::string(scratch[m].begin(), scratch[m].end());
        valid = valid && !none;
    }
    if (valid) std::copy_n(scratch.begin(), system.matchCount, system.coverage.begin());
    return valid;
}

}  // namespace input
