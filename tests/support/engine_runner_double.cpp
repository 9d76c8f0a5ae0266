/*
 * Records each request with the progress setting of that moment, then answers with the scripted
 * verdict or with the first line of the message file a real engine run leaves.
 */
#include "support/engine_runner_double.h"

#include <cstdio>

#include "engine/run_engine.h"
#include "platform/os/text_file.h"

namespace testing_support {

results::EngineRunner EngineRunnerDouble::Runner() {
    return [this](const engine::EngineRequest& request) -> std::optional<std::string> {
        requests.push_back(request);
        detailedProgress.push_back(state_.detailedProgress);
        if (verdict) return verdict;
        engine::EngineServices services{state_.files, keyboard,    speaker,
                                        clock,        state_.heap, printer};
        engine::RunEngine(request, services);
        const std::string path = state_.files.MakeProgramPath(engine::kMessageFileName);
        std::optional<std::string> line = os::TextFileReader::Open(path).ReadLine();
        // Removed once read, so that a later run cannot be answered with this line.
        std::remove(path.c_str());
        return line;
    };
}

}  // namespace testing_support
