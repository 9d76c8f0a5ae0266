#pragma once
// A temporary program folder with scripted platform services, for driving the engine as
// the user interface does: write VELTS.TRS, make the call, read the files back.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/call/engine_request.h"
#include "engine/system/system_record.h"
#include "platform/os/clock.h"
#include "platform/os/heap_budget.h"
#include "platform/os/program_files.h"
#include "platform/os/testing/memory_printer.h"
#include "platform/os/testing/recording_speaker.h"
#include "platform/os/testing/scripted_keyboard.h"
#include "support/temp_dir.h"

namespace testing_support {

// Shows the given times one after the other, one per reading, and then stays at the last.
class SteppingClock : public os::Clock {
public:
    void Show(std::vector<os::DateTime> times) { times_ = std::move(times), next_ = 0; }
    os::DateTime Now() override;
    std::chrono::milliseconds Steady() override { return {}; }

private:
    std::vector<os::DateTime> times_{os::DateTime{}};
    std::size_t next_ = 0;
};

// The system of a call from the three outcome columns of every match, e.g. {"1 2", "1  ", "102"}.
engine::SystemRecord MakeSystemRecord(
    std::initializer_list<std::string_view> matches,
    engine::ReductionMethod method = engine::ReductionMethod::kMinus1Fast,
    char drawCharacter = '0');

// The requests of the calls the tests make most. A computation reduces by the method of
// VELTS.TRS: by default every permutation count is 0 and no basic-tip class is given.
engine::EngineRequest ComputeRequest();
engine::EngineRequest PermutationRequest(std::int16_t homeWins, std::int16_t draws,
                                         std::int16_t awayWins);
engine::EngineRequest BasicTipRequest(std::int16_t basicTipClass);
engine::EngineRequest PrintRequest();
engine::EngineRequest WinnerRequest(std::string winningRow);

// Lines written in UTF-8, each ended by CR LF, as code page 437 bytes: a text file of the
// engine.
std::string TextFileLines(std::initializer_list<std::string_view> lines);

// VELTS.TRD of the rows, and the rows a VELTS.TRD announces (its words after the count
// and beyond the file's end are not read).
std::string RowFile(const std::vector<std::uint16_t>& rows);
std::vector<std::uint16_t> RowFileRows(const std::string& bytes);

class EngineFolder {
public:
    explicit EngineFolder(std::size_t heapBytes = os::HeapBudget::kDefaultBytes);

    std::string File(std::string_view name) const { return dir.File(std::string(name)); }
    std::string Read(std::string_view name) const { return ReadBytes(File(name)); }
    void Write(std::string_view name, const std::string& bytes) const {
        WriteBytes(File(name), bytes);
    }
    void WriteSystemRecord(const engine::SystemRecord& record) const;
    // VELTS.BMS
    std::string Message() const { return Read("VELTS.BMS"); }
    // Results of an earlier call in VELTS.TRD and VELTS.BLD, which a failed call must
    // leave as they are.
    void WriteEarlierResults() const;
    testing::AssertionResult KeepsEarlierResults() const;
    TempDir dir;
    os::ProgramFiles files;
    os::ScriptedKeyboard keyboard;
    os::RecordingSpeaker speaker;
    SteppingClock clock;
    os::HeapBudget heap;
    os::MemoryPrinter printer;
    engine::EngineServices services;
};

}  // namespace testing_support
