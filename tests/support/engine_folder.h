#pragma once
// A temporary program folder with scripted platform services, for driving the engine as
// the user interface does: write VELTS.TRS, make the call, read the files back.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_request.h"
#include "engine/system_record.h"
#include "platform/os/clock.h"
#include "platform/os/heap_budget.h"
#include "platform/os/program_files.h"
#include "platform/os/speaker.h"
#include "platform/os/testing/memory_printer.h"
#include "platform/os/testing/scripted_keyboard.h"
#include "support/temp_dir.h"

namespace testing_support {

class CountingSpeaker : public os::Speaker {
public:
    void ToneOn(unsigned) override {}
    void ToneOff() override {}
    void Delay(unsigned) override {}
    void Bell() override {
        ++bells;
        if (onBell) onBell();
    }
    int bells = 0;
    std::function<void()> onBell;
};

// Shows the given times one after the other, one per reading, and then stays at the last.
class SteppingClock : public os::Clock {
public:
    void Show(std::vector<os::DateTime> times) { times_ = std::move(times), next_ = 0; }
    os::DateTime Now() override;

private:
    std::vector<os::DateTime> times_{os::DateTime{}};
    std::size_t next_ = 0;
};

// The system of a call from the three outcome columns of every match, e.g. {"1 2", "1  ", "102"}.
engine::SystemRecord MakeSystemRecord(std::initializer_list<std::string_view> matches,
                                      std::uint16_t methodCode = 1, char drawCharacter = '0');

engine::EngineRequest MakeRequest(std::string mode = "1", std::string param1 = " ",
                                  std::string param2 = "", std::string param3 = "");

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

    TempDir dir;
    os::ProgramFiles files;
    os::ScriptedKeyboard keyboard;
    CountingSpeaker speaker;
    SteppingClock clock;
    os::HeapBudget heap;
    os::MemoryPrinter printer;
    engine::EngineServices services;
};

}  // namespace testing_support
