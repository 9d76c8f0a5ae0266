#include "engine/output/evaluate_winners.h"

#include <array>

#include "engine/call/file_messages.h"
#include "engine/output/prize_classes.h"
#include "engine/system/draw_key.h"
#include "engine/system/tip_row.h"
#include "platform/os/binary_file.h"

namespace engine {
namespace {

constexpr auto kClasses = static_cast<std::size_t>(kMaxPrizeClasses);

// The outcome a character stands for; any other character stands for none and matches
// nothing.
char Meaning(char c) {
    if (IsDrawKey(c)) return '0';
    return c == '1' || c == '2' ? c : 0;
}

// Starts with all matches wrong and takes one off for each agreement, so positions the winning row
// lacks stay wrong: 11 matches against 9 characters give at least 2.
std::size_t WrongMatches(const TipRow& tips, std::string_view winningRow) {
    std::size_t wrong = tips.length;
    for (std::size_t m = 0; m < tips.length && m < winningRow.size(); ++m) {
        const char meaning = Meaning(winningRow[m]);
        // Without the test for 0, two characters that stand for no outcome would count as
        // agreeing.
        if (meaning != 0 && meaning == Meaning(tips.chars[m])) --wrong;
    }
    return wrong;
}

void WriteWinnerFile(EngineCall& run, std::span<const std::uint16_t> counters) {
    const std::string path = run.Path(kWinnerFileName);
    os::BinaryFile file = os::BinaryFile::Create(path);
    if (!file.IsOpen()) return run.StopWithFileFailure(kOpenFailedMessage, file.Error(), path);
    std::array<std::uint8_t, 2 * kClasses> bytes{};
    for (std::size_t c = 0; c < kClasses; ++c) os::WriteU16(bytes, 2 * c, counters[c]);
    if (!file.Write(bytes) || !file.Close())
        run.StopWithFileFailure(kWriteFailedMessage, file.Error(), path);
}

}  // namespace

void EvaluateWinners(EngineCall& run, const ReducedSystem& reduced, std::string_view winningRow) {
    const Arena::Mark mark = run.Memory().CurrentMark();
    // The counters are only ever incremented, so they have to start at zero.
    std::span<std::uint16_t> counters = run.AllocateChecked<std::uint16_t>(kClasses);
    if (run.Stopped()) return;
    // Class c counts the rows with c - 1 wrong matches; a row counts in one class at most.
    for (std::uint16_t row : reduced.rows.Used())
        if (std::size_t wrong = WrongMatches(RowToTipRow(reduced.full, row), winningRow);
            wrong < kClasses)
            ++counters[wrong];
    // Slot 0 holds class 1: a row with two wrong matches went to slot 2, written at byte 4.
    WriteWinnerFile(run, counters);
    if (run.Stopped()) return;
    run.Memory().ReleaseTo(mark);
}

}  // namespace engine
