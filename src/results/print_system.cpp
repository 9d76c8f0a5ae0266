#include "results/print_system.h"

#include "program/engine_run.h"

namespace results {

void PrintSystem(const program::CommandContext& context) {
    program::RunEngineCommand(context, {"2", "", "", ""}, false);
}

}  // namespace results
