#include "support/engine_entry_double.h"

#include "engine/call/program_file_names.h"
#include "engine/call/run_engine.h"
#include "platform/os/text_file.h"

namespace testing_support {

program::EngineEntry EngineEntryDouble::Entry() {
    return [this](const engine::EngineRequest& request, engine::EngineServices& services) {
        requests.push_back(request);
        detailedProgress.push_back(state_.detailedProgress);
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
