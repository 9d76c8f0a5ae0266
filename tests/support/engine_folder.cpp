#include "support/engine_folder.h"

#include <filesystem>
#include <string>

#include "platform/os/cp437.h"
#include "support/engine_messages.h"

namespace testing_support {

os::DateTime SteppingClock::Now() {
    // Needs at least one time in the list; the index stops at the last one, which is then
    // repeated.
    os::DateTime time = times_[next_];
    if (next_ + 1 < times_.size()) ++next_;
    return time;
}

namespace {

const std::string kEarlierRows = Words({2, 1, 3});
const std::string kEarlierReport = "earlier report\r\n";

}  // namespace

engine::SystemRecord MakeSystemRecord(std::initializer_list<std::string_view> matches,
                                      engine::ReductionMethod method, char drawCharacter) {
    engine::SystemRecord record;
    record.matchCount = static_cast<std::uint16_t>(matches.size());
    record.drawCharacter = drawCharacter;
    record.method = method;
    int m = 0;
    // Each text must have at least three characters, as the columns are read without a check.
    for (std::string_view columns : matches)
        record.grid[m++] = {columns[0], columns[1], columns[2]};
    return record;
}

engine::EngineRequest ComputeRequest() {
    return {};
}

engine::EngineRequest PermutationRequest(std::int16_t homeWins, std::int16_t draws,
                                         std::int16_t awayWins) {
    return {.permutationCounts = {homeWins, draws, awayWins}};
}

engine::EngineRequest BasicTipRequest(std::int16_t basicTipClass) {
    return {.basicTipClass = basicTipClass};
}

engine::EngineRequest PrintRequest() {
    return {.mode = engine::EngineMode::kPrint};
}

engine::EngineRequest WinnerRequest(std::string winningRow) {
    return {.mode = engine::EngineMode::kWinnerDetermination, .winningRow = std::move(winningRow)};
}

std::string TextFileLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) (text += line) += "\r\n";
    return cp437::FromUtf8(text);
}

std::string RowFile(const std::vector<std::uint16_t>& rows) {
    // The count goes first: rows 1 and 3 become the words 2, 1, 3.
    std::vector<std::uint16_t> words{static_cast<std::uint16_t>(rows.size())};
    words.insert(words.end(), rows.begin(), rows.end());
    return Words(words);
}

std::vector<std::uint16_t> RowFileRows(const std::string& bytes) {
    auto word = [&](std::size_t i) {
        // Low byte first: 2A 00 gives 42. The casts keep bytes from 80 up from being
        // sign-extended.
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                          static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    };
    std::vector<std::uint16_t> rows;
    const std::size_t words = bytes.size() / 2;
    // Starts behind the count and stops at the count or the file's end, whichever comes first: the
    // words 5, 1, 2 give rows 1 and 2. An empty file has no count to look at.
    for (std::size_t i = 1; words > 0 && i <= word(0) && i < words; ++i) rows.push_back(word(i));
    return rows;
}

// services is put together from the other members and is therefore declared after them.
EngineFolder::EngineFolder(std::size_t heapBytes)
    : files(dir.Path()),
      heap(heapBytes),
      services{files, keyboard, speaker, clock, heap, printer} {}

void EngineFolder::WriteSystemRecord(const engine::SystemRecord& record) const {
    engine::SystemRecordBytes bytes{};
    engine::EncodeSystemRecord(record, bytes);
    Write("VELTS.TRS", std::string(bytes.begin(), bytes.end()));
}

void EngineFolder::WriteEarlierResults() const {
    Write("VELTS.TRD", kEarlierRows);
    Write("VELTS.BLD", kEarlierReport);
}

testing::AssertionResult EngineFolder::KeepsEarlierResults() const {
    if (Read("VELTS.TRD") != kEarlierRows)
        return testing::AssertionFailure() << "VELTS.TRD changed";
    if (Read("VELTS.BLD") != kEarlierReport)
        return testing::AssertionFailure() << "VELTS.BLD changed";
    return testing::AssertionSuccess();
}

}  // namespace testing_support
