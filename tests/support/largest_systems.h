#pragma once
// The systems that bound each method, and the parameters the limit tests compute with.
#include "engine/call/engine_request.h"
#include "engine/system/reduction_method.h"
#include "support/engine_folder.h"

namespace testing_support {

struct MethodSystem {
    const char* mix;  // as reference::MixSystemRecord names it
    engine::ReductionMethod method;
};

// The largest system of each method (MINUS1 up to a neighbourhood of 17 rows, the others up to
// the row limit), and for the maximum method one it needs long for.
inline constexpr MethodSystem kLargestSystems[] = {
    {"3332222222222", engine::ReductionMethod::kMinus1Fast},
    {"333333", engine::ReductionMethod::kMinus1Maximum},
    {"3333333333", engine::ReductionMethod::kMinus2},
    {"3333333333", engine::ReductionMethod::kPermutation},
    {"3333333333", engine::ReductionMethod::kBasicTip},
};

// Two home wins with any draws and away wins; basic-tip class 2.
inline const engine::EngineRequest kLimitRequest{.permutationCounts = {2, -1, -1},
                                                 .basicTipClass = 2};

// VELTS.TRS of the system, beside the earlier results.
void PrepareSystem(const EngineFolder& f, const MethodSystem& system);

// The method run on the system with Esc pressed after so many polls of the keyboard ends
// with the abort message, the earlier results kept, the key read and all memory given back.
void ExpectEscStops(const MethodSystem& system, unsigned afterPolls);

}  // namespace testing_support
