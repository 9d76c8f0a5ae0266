#include "support/engine_folder.h"

#include <string>

namespace testing_support {

os::DateTime SteppingClock::now() {
    os::DateTime time = times_[next_];
    if (next_ + 1 < times_.size()) ++next_;
    return time;
}

engine::Specification MakeSpecification(std::initializer_list<std::string_view> matches,
                                        std::uint16_t methodCode, char drawCharacter) {
    engine::Specification spec;
    spec.matchCount = static_cast<std::uint16_t>(matches.size());
    spec.drawCharacter = drawCharacter;
    spec.methodCode = methodCode;
    int m = 0;
    for (std::string_view columns : matches) spec.grid[m++] = {columns[0], columns[1], columns[2]};
    return spec;
}

engine::EngineRequest MakeRequest(std::string mode, std::string param1, std::string param2,
                                  std::string param3) {
    return {std::move(mode), std::move(param1), std::move(param2), std::move(param3)};
}

EngineFolder::EngineFolder(std::size_t heapBytes)
    : files(dir.path()), heap(heapBytes), services{files, keyboard, speaker, clock, heap} {}

void EngineFolder::writeSpecification(const engine::Specification& spec) const {
    engine::SpecificationRecord record{};
    engine::EncodeSpecification(spec, record);
    write("VELTS.TRS", std::string(record.begin(), record.end()));
}

}  // namespace testing_support
