#include "input/method_comparison.h"

#include "engine/output/method_comparison.h"
#include "engine/output/stake.h"
#include "engine/output/text_columns.h"
#include "input/method_parameters.h"
#include "input/permutation_input.h"
#include "input/select_method_dialog.h"
#include "input/system_record_file.h"
#include "platform/os/cp437.h"
#include "program/run/engine_run.h"

namespace input {
namespace {

constexpr std::size_t kNameWidth = 33;
constexpr std::size_t kRowsWidth = 6;
constexpr std::size_t kCostWidth = 13;
// What stands in the columns of a method that gives no rows; the line under it says why.
constexpr std::string_view kNone = "\xC4";
constexpr std::string_view kReasonIndent = "    ";

constexpr std::string_view kNoPermutationCounts =
    "ohne passende Zahlen im Permutationstipbild"_cp437;

// A method the comparison leaves out, and why.
struct LeftOut {
    engine::ReductionMethod method;
    std::string reason;
};

struct Candidates {
    engine::MethodComparison comparison;
    std::vector<LeftOut> leftOut;
};

std::string WithoutMarks(std::string_view item) {
    std::string text;
    for (char c : item)
        if (c != '~') text += c;
    return text;
}

std::string PermutationCount(std::int16_t count) {
    return count < 0 ? "-" : std::to_string(count);
}

std::string MethodName(engine::ReductionMethod method, const engine::MethodParameters& parameters) {
    std::string name = WithoutMarks(MethodItems()[engine::MethodIndex(method)]);
    if (method == engine::ReductionMethod::kPermutation) {
        const engine::PermutationCounts& counts = parameters.permutationCounts;
        name += " " + PermutationCount(counts.homeWins) + "/" + PermutationCount(counts.draws) +
                "/" + PermutationCount(counts.awayWins);
    }
    if (method == engine::ReductionMethod::kBasicTip)
        name += ", Klasse " + std::to_string(parameters.basicTipClass);
    return name;
}

// Every method the system allows with the parameters it holds: all basic-tip classes it
// offers, the permutation for the counts last entered when they still fit.
Candidates CandidatesOf(const program::EditedSystem& system) {
    Candidates candidates{{SystemRecordOf(system), {}}, {}};
    for (int index = 0; index < engine::kMethodCount; ++index) {
        program::EditedSystem tried = system;
        tried.method = *engine::MethodOfIndex(static_cast<std::uint16_t>(index));
        if (std::optional<std::string_view> refusal = MethodRefusal(tried)) {
            candidates.leftOut.push_back({tried.method, std::string(*refusal)});
            continue;
        }
        const engine::EngineRequest request = MethodRequest(tried);
        engine::ComparedMethod compared{.method = tried.method};
        compared.parameters.permutationCounts = request.permutationCounts;
        if (tried.method == engine::ReductionMethod::kPermutation && !PermutationCountsFit(tried)) {
            candidates.leftOut.push_back({tried.method, std::string(kNoPermutationCounts)});
            continue;
        }
        const int classes =
            tried.method == engine::ReductionMethod::kBasicTip ? OfferedBasicTipClasses(tried) : 1;
        for (int c = 1; c <= classes; ++c) {
            compared.parameters.basicTipClass = static_cast<std::int16_t>(c);
            candidates.comparison.methods.push_back(compared);
        }
    }
    return candidates;
}

std::string GuaranteeText(int guaranteedClass) {
    return guaranteedClass == 0 ? "keine" : "Klasse " + std::to_string(guaranteedClass);
}

// A method's line: its name, rows, their cost at the stake per row and its guaranteed class;
// or where it gives no rows, a line saying why under it.
void AddLines(std::vector<std::string>& lines, const std::string& name,
              const std::optional<std::uint16_t>& rows, engine::Cents stake, int guaranteedClass,
              const std::string& reason) {
    std::string line = name;
    line.resize(std::max(kNameWidth, name.size()), ' ');
    if (!rows) {
        lines.push_back(line + engine::RightAligned(kNone, kRowsWidth) +
                        engine::RightAligned(kNone, kCostWidth) + "  " + std::string(kNone));
        lines.push_back(std::string(kReasonIndent) + reason);
        return;
    }
    lines.push_back(
        line + engine::RightAligned(*rows, kRowsWidth) +
        engine::RightAligned(engine::EuroWithUnit(engine::SystemCost(*rows, stake)), kCostWidth) +
        "  " + GuaranteeText(guaranteedClass));
}

std::vector<std::string> ComparisonLines(const Candidates& candidates, engine::Cents stake) {
    std::string header = "Verfahren";
    header.resize(kNameWidth, ' ');
    std::vector<std::string> lines{header + engine::RightAligned("Reihen", kRowsWidth) +
                                   engine::RightAligned("Einsatz", kCostWidth) + "  Garantie"};
    for (const engine::ComparedMethod& method : candidates.comparison.methods)
        AddLines(lines, MethodName(method.method, method.parameters), method.rows, stake,
                 method.guaranteedClass, method.reason);
    for (const LeftOut& method : candidates.leftOut)
        AddLines(lines, WithoutMarks(MethodItems()[engine::MethodIndex(method.method)]),
                 std::nullopt, stake, 0, method.reason);
    return lines;
}

}  // namespace

void CompareMethods(program::ProgramState& state, program::CommandFrame& frame,
                    const std::function<void(std::vector<std::string> lines)>& showLines,
                    const std::function<void(const engine::EngineOutcome& outcome)>& showFailure) {
    Candidates candidates = CandidatesOf(state.system);
    engine::EngineRequest request;
    request.mode = engine::EngineMode::kCompare;
    request.comparison = &candidates.comparison;
    program::EngineRunSteps steps;
    steps.takeOutcome = [&](const engine::EngineOutcome& outcome) {
        if (outcome.Succeeded())
            showLines(ComparisonLines(candidates, state.stakeCents));
        else
            showFailure(outcome);
    };
    program::RunEngineCall(frame, state.files, request, steps);
}

}  // namespace input
