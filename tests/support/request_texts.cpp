/*
 * Turns a mode text and three parameter texts into an engine request. The mode text picks the
 * branch, and each branch fills just the fields of its mode, leaving the others as the request
 * initialises them.
 */
#include "support/request_texts.h"

#include <limits>

#include "input/whole_number.h"
#include "platform/os/text_file.h"

namespace testing_support {
namespace {

// The number is held in 32 bits first, so that 40000 is found to be over 32767 and gives nothing
// instead of wrapping to -25536 in the cast.
std::optional<std::int16_t> Parameter(std::string_view text) {
    std::optional<std::int32_t> number = input::ReadWholeNumber(text);
    if (!number || *number < std::numeric_limits<std::int16_t>::min() ||
        *number > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(*number);
}

}  // namespace

engine::EngineRequest RequestFromTexts(const EngineRequestTexts& texts,
                                       engine::MemoryGauge* memoryView) {
    engine::EngineRequest request{.memoryView = memoryView};
    if (texts.mode == "2") {
        request.mode = engine::EngineMode::kPrint;
    } else if (texts.mode == "3") {
        request.mode = engine::EngineMode::kWinnerDetermination;
        request.winningRow = texts.param1.substr(0, os::kMaxTextLine);
    } else if (texts.mode == "4") {
        request.mode = engine::EngineMode::kGuarantee;
    } else {
        request.permutationCounts = {Parameter(texts.param1).value_or(0),
                                     Parameter(texts.param2).value_or(0),
                                     Parameter(texts.param3).value_or(0)};
        // param1 is read a second time here, without value_or: a text such as "x" is a count of 0
        // above but no class here.
        request.basicTipClass = Parameter(texts.param1);
    }
    return request;
}

}  // namespace testing_support
