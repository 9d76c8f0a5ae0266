#pragma once
// What the program says of each reduction method, in one table: its button in "AUSWAHL", its
// label in the report's method line (and that of its rows once the improvement run made them
// smaller), its name in "AUSFÜHRUNG" and on the command line, the parameters it takes and,
// for a covering, the wrong matches it allows.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/system/reduction_method.h"
#include "platform/os/cp437.h"

namespace engine {

enum class MethodParameterKind { kNone, kPermutationCounts, kBasicTipClass };

struct MethodFacts {
    ReductionMethod method;
    std::string_view dialogLabel;  // code page 437, with its "~" hot key
    // 21 characters, so that the count starts in the same column for every method; the
    // improved label is empty for a method whose rows cannot be improved.
    std::string_view reportLabel;
    std::string_view improvedReportLabel;
    std::string_view progressName;
    std::string_view commandLineName;
    MethodParameterKind parameters;
    int radius;  // a covering's wrong matches; 0 for a selection
};

inline constexpr std::array<MethodFacts, kMethodCount> kMethodFacts = {{
    {ReductionMethod::kMinus1Fast, "Kürzung MINUS1, ~S~chnellverfahren"_cp437,
     " ( MINUS1,  \"S\" )  : ", " ( MINUS1,  \"V\" )  : ", "MINUS1 Schnellverfahren", "schnell",
     MethodParameterKind::kNone, 1},
    {ReductionMethod::kMinus1Maximum, "Kürzung MINUS1, ~M~aximalverfahren"_cp437,
     " ( MINUS1,  \"M\" )  : ", "", "MINUS1 Maximalverfahren", "maximal",
     MethodParameterKind::kNone, 1},
    {ReductionMethod::kMinus2, "Kürzung MINUS~2~"_cp437, " ( MINUS2 )        : ",
     " ( MINUS2,  \"V\" )  : ", "MINUS2-Verfahren", "minus2", MethodParameterKind::kNone, 2},
    {ReductionMethod::kPermutation, "~P~ermutationssysteme", " ( Permutation )   : ", "",
     "Permutationssysteme", "permutation", MethodParameterKind::kPermutationCounts, 0},
    {ReductionMethod::kBasicTip, "~G~rundtipsysteme", " ( Grundtip )      : ", "",
     "Grundtipsysteme", "grundtip", MethodParameterKind::kBasicTipClass, 0},
}};

// Every method has its entry, at its selection index: a table that misses one does not build.
static_assert(std::ranges::all_of(kMethodFacts, [](const MethodFacts& facts) {
    return &facts - kMethodFacts.data() == MethodIndex(facts.method) &&
           !facts.dialogLabel.empty() && facts.reportLabel.size() == 21 &&
           (facts.improvedReportLabel.empty() || facts.improvedReportLabel.size() == 21);
}));

constexpr const MethodFacts& FactsOf(ReductionMethod method) {
    return kMethodFacts[MethodIndex(method)];
}

}  // namespace engine
