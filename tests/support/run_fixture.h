#pragma once
// One engine call over a temporary program folder, for testing its steps one at a time: the
// test sets the system and the kept rows by hand and gives them to the step.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/call/engine_call.h"
#include "engine/output/reduced_system.h"
#include "engine/system/full_system.h"
#include "support/engine_folder.h"

namespace testing_support {

class RunFixture {
public:
    explicit RunFixture(std::size_t heapBytes = os::HeapBudget::kDefaultBytes)
        : folder(heapBytes) {}

    void System(const engine::SystemRecord& system) {
        record = system;
        full = engine::BuildFullSystem(record);
    }
    void System(std::initializer_list<std::string_view> matches,
                engine::ReductionMethod method = engine::ReductionMethod::kMinus1Fast,
                char drawCharacter = '0') {
        System(testing_support::MakeSystemRecord(matches, method, drawCharacter));
    }
    // The kept rows, in the call's memory.
    void Keep(const std::vector<std::uint16_t>& rows) {
        kept.rows = run.AllocateChecked<std::uint16_t>(rows.size());
        kept.count = static_cast<std::uint16_t>(rows.size());
        std::copy(rows.begin(), rows.end(), kept.rows.begin());
    }
    void KeepFirst(std::uint16_t count) {
        std::vector<std::uint16_t> rows(count);
        for (std::uint16_t i = 0; i < count; ++i) rows[i] = i + 1;
        Keep(rows);
    }
    // The system and the kept rows with the method parameters, as the outputs take them.
    engine::ReducedSystem Reduced() const { return {record, recordBytes, full, kept, parameters}; }

    testing_support::EngineFolder folder;
    engine::EngineRequest request;
    engine::EngineCall run{request, folder.services};
    engine::SystemRecord record;
    engine::SystemRecordBytes recordBytes{};
    engine::FullSystem full;
    engine::RowNumberList kept;
    engine::MethodParameters parameters;
};

}  // namespace testing_support
