#pragma once
// The improvement run: command "~V~erbessern" and the verb improve. It hands the last valid
// result to the engine, which searches for a smaller covering of the same full system and
// distance and puts it in place as a reduction's result; the previous result stays when the
// run is cancelled or finds nothing smaller.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/cp437.h"
#include "program/commands/command_context.h"
#include "program/commands/command_frame.h"

namespace input {

// The longest the search runs unless the user sets another time: long enough for the largest
// systems that players play; most runs end sooner, when the search stops finding smaller
// coverings.
inline constexpr std::chrono::seconds kDefaultImprovementTime{300};
// The time the dialog and the command line take, in seconds.
inline constexpr std::int32_t kMaxImprovementSeconds = 99'999;

inline constexpr std::string_view kNoImprovementText =
    "Verbesserung nicht möglich. Bitte neue Kürzung durchführen !"_cp437;

// The time a text gives, 1 to kMaxImprovementSeconds seconds; empty for anything else.
std::optional<std::chrono::seconds> ImprovementTime(std::string_view text);

// The run on the last result: the report lines released for the engine; then the report
// loaded again, and the row count of a smaller result the engine put in place made the
// result's count. The outcome's text, with the new rows' cost, goes to showVerdict. Gives
// the outcome taken (a refusal without a message when there was none).
engine::EngineOutcome RunChosenImprovement(
    program::ProgramState& state, program::CommandFrame& frame, std::chrono::seconds time,
    const std::function<void(std::string verdict)>& showVerdict);

// Without a valid result the beeping error; otherwise the dialog that sets the time, and on
// Ok the run under the progress window, the verdict in an information box.
void RunImprovement(const program::CommandContext& context);

}  // namespace input
