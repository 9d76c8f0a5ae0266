#include "results/determine_winners.h"

#include "program/engine_run.h"

namespace results {

void DetermineWinners(const program::CommandContext& context) {
    program::RunEngineCommand(context, {"3", "", "", ""}, false);
}

}  // namespace results
