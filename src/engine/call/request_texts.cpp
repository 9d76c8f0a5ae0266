/*
 * Turns parameter texts into a typed request, converting only what the chosen mode uses.
 */
#include "engine/call/request_texts.h"

#include "engine/call/text_to_integer.h"
#include "platform/os/text_file.h"

namespace engine {

EngineRequest RequestFromTexts(const EngineRequestTexts& texts, MemoryGauge* memoryView) {
    EngineRequest request{.memoryView = memoryView};
    if (texts.mode == "2") {
        request.mode = EngineMode::kPrint;
    } else if (texts.mode == "3") {
        request.mode = EngineMode::kWinnerDetermination;
        request.winningRow = texts.param1.substr(0, os::kMaxTextLine);
    } else {
        // The method is unknown here, so param1 serves both readings: "5" gives 5 home wins and
        // class 5, "x" gives 0 home wins and no class.
        request.permutationCounts = {TextToInteger(texts.param1).value_or(0),
                                     TextToInteger(texts.param2).value_or(0),
                                     TextToInteger(texts.param3).value_or(0)};
        request.basicTipClass = TextToInteger(texts.param1);
    }
    return request;
}

}  // namespace engine
