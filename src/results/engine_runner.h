#pragma once
// How the print and winner commands call the engine: the way the run command does. The
// runner opens the progress window (as the program state's detailedProgress says), calls
// the engine with the request, closes the window, reads the verdict line from VELTS.BMS
// (reporting a file that cannot be opened or read with BeepError) and deletes the file.
#include <functional>
#include <optional>
#include <string>

#include "engine/engine_request.h"

namespace results {

// The verdict line, or nothing when none could be read.
using EngineRunner = std::function<std::optional<std::string>(const engine::EngineRequest&)>;

}  // namespace results
