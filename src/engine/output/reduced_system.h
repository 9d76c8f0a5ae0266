#pragma once
// What the outputs of a call work on: the system as read, its full system, the rows kept
// of it and the parameters of the method they were chosen by.
#include "engine/call/engine_request.h"
#include "engine/system/full_system.h"
#include "engine/system/row_number_list.h"
#include "engine/system/system_record.h"

namespace engine {

struct ReducedSystem {
    const SystemRecord& record;
    const SystemRecordBytes& recordBytes;  // as read, for the seal of the result
    const FullSystem& full;
    RowNumberList rows;
    // The method parameters the rows were chosen by, as the method line shows them and
    // VELTS.TRP keeps them.
    MethodParameters parameters;
};

}  // namespace engine
