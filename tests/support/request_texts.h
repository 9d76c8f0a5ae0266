#pragma once
// Engine requests worded as texts, a mode and three parameters, so that the engine's tests
// state a call briefly: TextRequest("1", " 2", "-1", "0").
#include <string>

#include "engine/call/engine_request.h"

namespace testing_support {

struct EngineRequestTexts {
    std::string mode;    // "2" print, "3" winners, "4" guarantee, any other text: compute
    std::string param1;  // permutation home wins, basic-tip class, or the winning row
    std::string param2;  // permutation draws
    std::string param3;  // permutation away wins
};

// The mode compares whole texts, so "2 " computes. In compute mode the parameters are read
// as whole numbers of 16 bits, a count that is none counting as 0 and a class that is none
// giving no class; in winner determination param1 is the winning row, at most 255
// characters. Parameters another mode does not use are ignored.
engine::EngineRequest RequestFromTexts(const EngineRequestTexts& texts,
                                       engine::MemoryGauge* memoryView = nullptr);

}  // namespace testing_support
