#pragma once
// The methods tried on one system before it is reduced: each method's rows and the class
// they guarantee, in memory only, so that the last result and its files stay as they are.
// Each method runs as a call of its own inside the comparison's call: one that fails or
// runs out of time gives its message as the reason and the others still run; an abort key
// ends the whole comparison.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/call/engine_call.h"
#include "engine/system/reduction_method.h"
#include "engine/system/system_record.h"

namespace engine {

// The maximum method is shown where its search ends within this time.
inline constexpr std::chrono::milliseconds kMaximumComparisonTime{1000};

struct ComparedMethod {
    ReductionMethod method = ReductionMethod::kMinus1Fast;
    MethodParameters parameters{};
    // The outcome: the number of rows kept and the class guaranteed in every outcome (0 for
    // none), or no rows and the reduction's message saying why.
    std::optional<std::uint16_t> rows{};
    int guaranteedClass = 0;
    std::string reason{};  // code page 437
};

struct MethodComparison {
    SystemRecord system;
    std::vector<ComparedMethod> methods;
};

// Fills in every method's outcome and ends the call with "OK", or with the abort message.
void CompareMethods(EngineCall& run, MethodComparison& comparison);

}  // namespace engine
