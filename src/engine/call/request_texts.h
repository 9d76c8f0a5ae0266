#pragma once
// The engine call as the user interface words it: a mode and three parameters, all texts,
// converted once into the request the engine works with.
#include <string>

#include "engine/call/engine_request.h"

namespace engine {

struct EngineRequestTexts {
    std::string mode;    // "2" print, "3" winner determination, any other text: compute
    std::string param1;  // permutation home wins, basic-tip class, or the winning row
    std::string param2;  // permutation draws
    std::string param3;  // permutation away wins
};

// The mode compares whole texts, so "2 " computes. In compute mode the parameters convert
// by TextToInteger, a count that does not convert counting as 0; in winner determination
// param1 is the winning row, at most 255 characters. Parameters another mode does not use
// are ignored.
EngineRequest RequestFromTexts(const EngineRequestTexts& texts, MemoryGauge* memoryView = nullptr);

}  // namespace engine
