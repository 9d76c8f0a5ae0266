#pragma once
// The engine's reductions against the literal procedures on systems named by their mix:
// the same rows in the same order.
#include <string>
#include <vector>

#include "engine/system/row_number_list.h"
#include "support/run_fixture.h"

namespace testing_support {

// A call with the system of the mix.
struct MixCall {
    explicit MixCall(const std::string& mix);
    // The rows a reduction returned; a stopped call fails the test.
    std::vector<std::uint16_t> ChosenRows(const engine::RowNumberList& list);

    RunFixture f;
};

// MINUS1 fast (radius 1) or MINUS2 (radius 2): the greedy covering chooses the rows the
// literal covering chooses, in its order, and the reduction keeps them ascending.
void CompareGreedy(const std::string& mix, int radius);
// Permutations and basic-tip classes around the system's multi-way count, free counts
// and classes outside 0 to M among them.
void CompareSelections(const std::string& mix);

}  // namespace testing_support
