#include "support/engine_folder.h"

#include <string>

namespace testing_support {

os::DateTime SteppingClock::Now() {
    os::DateTime time = times_[next_];
    if (next_ + 1 < times_.size()) ++next_;
    return time;
}

engine::SystemRecord MakeSystemRecord(std::initializer_list<std::string_view> matches,
                                      std::uint16_t methodCode, char drawCharacter) {
    engine::SystemRecord record;
    record.matchCount = static_cast<std::uint16_t>(matches.size());
    record.drawCharacter = drawCharacter;
    record.methodCode = methodCode;
    int m = 0;
    for (std::string_view columns : matches)
        record.grid[m++] = {columns[0], columns[1], columns[2]};
    return record;
}

engine::EngineRequest MakeRequest(std::string mode, std::string param1, std::string param2,
                                  std::string param3) {
    return {std::move(mode), std::move(param1), std::move(param2), std::move(param3)};
}

EngineFolder::EngineFolder(std::size_t heapBytes)
    : files(dir.Path()),
      heap(heapBytes),
      services{files, keyboard, speaker, clock, heap, printer} {}

void EngineFolder::WriteSystemRecord(const engine::SystemRecord& record) const {
    engine::SystemRecordBytes bytes{};
    engine::EncodeSystemRecord(record, bytes);
    Write("VELTS.TRS", std::string(bytes.begin(), bytes.end()));
}

}  // namespace testing_support
