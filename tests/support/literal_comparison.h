#pragma once
// The engine's reductions against the literal procedures on systems named by their mix:
// the same rows in the same order.
#include <string>
#include <vector>

#include "engine/call/engine_request.h"
#include "support/run_fixture.h"

namespace testing_support {

// A call's state with the system of the mix; the request carries the selection parameters.
struct MixCall {
    explicit MixCall(const std::string& mix, engine::EngineRequest request = {});
    // The rows the reduction left in the list; a stopped call fails the test.
    std::vector<std::uint16_t> ChosenRows();

    RunFixture f;
};

// MINUS1 fast (radius 1) or MINUS2 (radius 2): the greedy covering chooses the rows the
// literal covering chooses, in its order, and the reduction keeps them ascending.
void CompareGreedy(const std::string& mix, int radius);
// Permutations and basic-tip classes around the system's multi-way count, free counts
// and classes outside 0 to M among them.
void CompareSelections(const std::string& mix);

}  // namespace testing_support
