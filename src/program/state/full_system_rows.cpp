#include "program/state/full_system_rows.h"

namespace program {

void CountFullSystemRows(ProgramState& state) {
    std::int32_t rows = 1;
    for (int m = 1; m <= state.system.matchCount; ++m) rows *= state.system.Ways(m);
    state.fullSystemRowCount = rows;
}

}  // namespace program
