#include "support/engine_entry_double.h"

#include "engine/run/run_engine.h"

namespace testing_support {

program::EngineEntry EngineEntryDouble::Entry() {
    return [this](const engine::EngineRequest& request, engine::EngineServices& services) {
        requests.push_back(request);
        std::vector<std::string> rows;
        for (int y = 0; y < screen_.Size().y; ++y) rows.push_back(screen_.Text(y, 0, -1));
        screens.push_back(std::move(rows));
        engine::EngineServices withPrinter{services.files, services.keyboard, services.speaker,
                                           services.clock, services.heap,     printer};
        return engine::RunEngine(request, withPrinter);
    };
}

}  // namespace testing_support
