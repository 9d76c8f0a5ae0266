#include "support/engine_entry_double.h"

#include "engine/call/program_file_names.h"
#include "engine/run/run_engine.h"
#include "platform/os/text_file.h"

namespace testing_support {

program::EngineEntry EngineEntryDouble::Entry() {
    return [this](const engine::EngineRequest& request, engine::EngineServices& services) {
        requests.push_back(request);
        std::vector<std::string> rows;
        for (int y = 0; y < screen_.Size().y; ++y) rows.push_back(screen_.Text(y, 0, -1));
        screens.push_back(std::move(rows));
        if (verdict) {
            os::WriteWholeTextFile(state_.files.MakeProgramPath(engine::kMessageFileName),
                                   *verdict);
            return;
        }
        engine::EngineServices withPrinter{services.files, services.keyboard, services.speaker,
                                           services.clock, services.heap,     printer};
        engine::RunEngine(request, withPrinter);
    };
}

}  // namespace testing_support
