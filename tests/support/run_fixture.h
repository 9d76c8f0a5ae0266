#pragma once
// One engine call over a temporary program folder, for testing its steps one at a time: the
// test sets the system and the kept rows by hand.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/call/engine_call.h"
#include "support/engine_folder.h"

namespace testing_support {

class RunFixture {
public:
    explicit RunFixture(std::size_t heapBytes = os::HeapBudget::kDefaultBytes)
        : folder(heapBytes) {}

    void System(std::initializer_list<std::string_view> matches,
                engine::ReductionMethod method = engine::ReductionMethod::kMinus1Fast,
                char drawCharacter = '0') {
        run.record = testing_support::MakeSystemRecord(matches, method, drawCharacter);
        run.full = engine::BuildFullSystem(run.record);
    }
    void Keep(const std::vector<std::uint16_t>& rows) {
        run.rowList.rows = run.AllocateChecked<std::uint16_t>(rows.size());
        run.rowList.count = static_cast<std::uint16_t>(rows.size());
        std::copy(rows.begin(), rows.end(), run.rowList.rows.begin());
    }
    void KeepFirst(std::uint16_t count) {
        std::vector<std::uint16_t> rows(count);
        for (std::uint16_t i = 0; i < count; ++i) rows[i] = i + 1;
        Keep(rows);
    }

    testing_support::EngineFolder folder;
    engine::EngineRequest request;
    engine::EngineCall run{request, folder.services};
};

}  // namespace testing_support
