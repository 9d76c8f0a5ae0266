/*
 * Prepares the folder for a limit test: the earlier results, then the system record of mix and
 * method.
 */
#include "support/largest_systems.h"

#include "reference/mixes.h"

namespace testing_support {

void PrepareSystem(const EngineFolder& f, const MethodSystem& system) {
    f.WriteEarlierResults();
    f.WriteSystemRecord(reference::MixSystemRecord(system.mix, system.method));
}

}  // namespace testing_support
