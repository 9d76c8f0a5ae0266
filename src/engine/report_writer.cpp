/*
 * Turns the kept rows of a reduction into a text report. WriteReport sends the header through
 * ReportLines, then transposes the rows into a character buffer with one line per match and one
 * column per kept row, and prints that buffer whenever it is full or the rows run out. The full
 * system, the method record and the row list in the call must be filled beforehand, since they are
 * only read here. The row number file is written after the report has been closed without error.
 */
#include "engine/report_writer.h"

#include <algorithm>
#include <string>

#include "engine/file_messages.h"
#include "engine/row_number_file.h"
#include "platform/os/cp437.h"
#include "platform/os/text_file.h"

namespace engine {
namespace {

constexpr std::size_t kBlockRows = 15;
constexpr std::string_view kIndent = "               ";

// Pads on the left only; a value wider than the field is returned whole, never cut.
std::string RightAligned(long value, std::size_t width) {
    std::string digits = std::to_string(value);
    return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

// Always 22 characters, so that the count starts in the same column for every method.
std::string_view MethodLabel(ReductionMethod method) {
    switch (method) {
        case ReductionMethod::kMinus1Fast:
            return "  ( MINUS1,  \"S\" )  : ";
        case ReductionMethod::kMinus1Maximum:
            return "  ( MINUS1,  \"M\" )  : ";
        case ReductionMethod::kMinus2:
            return "  ( MINUS2 )        : ";
        case ReductionMethod::kPermutation:
            return "  ( Permutation )   : ";
        case ReductionMethod::kBasicTip:
            return "  ( Grundtip )      : ";
    }
    return {};
}

// A negative count prints as two blanks, so the commas in the permutation suffix keep their
// places.
std::string PermutationTarget(std::int16_t count) {
    return count < 0 ? "  " : RightAligned(count, 2);
}

std::string MethodSuffix(const EngineCall& run) {
    const EngineRequest& request = run.Request();
    switch (run.record.method) {
        case ReductionMethod::kMinus1Fast:
        case ReductionMethod::kMinus1Maximum:
        case ReductionMethod::kMinus2:
            return "";
        case ReductionMethod::kPermutation: {
            const PermutationCounts& counts = request.permutationCounts;
            return "     (" + PermutationTarget(counts.homeWins) + "," +
                   PermutationTarget(counts.draws) + "," + PermutationTarget(counts.awayWins) + ")";
        }
        case ReductionMethod::kBasicTip:
            // Reached only with a class: the selection refuses a request without one.
            return "     ( Klasse " + std::to_string(request.basicTipClass.value_or(0)) + " )";
    }
    return "";
}

std::string MethodLine(const EngineCall& run) {
    return std::string(kIndent) + std::string("Gekürzt"_cp437) +
           std::string(MethodLabel(run.record.method)) + std::to_string(run.rowList.count) +
           MethodSuffix(run);
}

// Column `column` of the block: the row's character at every match. A single-way match
// shows its one outcome; the multi-way matches take the row's characters in turn.
void PutRow(const FullSystem& full, const MultiWayRow& text, std::span<char> block,
            std::size_t column) {
    // Counts multi-way matches only, because text.chars has no entry for a single-way match;
    // advancing it for every match would shift all later characters.
    int k = 0;
    for (int m = 0; m < full.matchCount; ++m) {
        char c = ' ';
        if (full.matchWays[m] >= 2) {
            c = text.chars[k++];
        } else {
            for (char outcome : full.matchOutcomes[m])
                if (outcome != ' ' && c == ' ') c = outcome;
        }
        // Cells lie match by match, kBlockRows to a match: match index 2, column 4 is cell 2 * 15
        // + 4 = 34.
        block[m * kBlockRows + column] = c;
    }
}

// Remembers the first failed write: later lines are then skipped, so callers can write many lines
// and ask Ok() once.
class ReportLines {
public:
    explicit ReportLines(os::TextFileWriter& out) : out_(out) {}
    void Line(std::string_view text) { ok_ = ok_ && out_.WriteLine(text); }
    bool Ok() const { return ok_; }

private:
    os::TextFileWriter& out_;
    bool ok_ = true;
};

void WriteHeader(ReportLines& out, const EngineCall& run) {
    const FullSystem& full = run.full;
    out.Line("");
    out.Line(std::string(kIndent) + "Mehrwegsystem              : (" +
             std::to_string(full.twoWayCount) + ", " + std::to_string(full.threeWayCount) + ")");
    out.Line("");
    out.Line(std::string(kIndent) +
             "Gesamtanzahl der Tipreihen : " + std::to_string(full.fullSize));
    out.Line("");
    out.Line(MethodLine(run));
    out.Line("");
    out.Line("");
}

void WriteBlock(ReportLines& out, std::span<const char> block, int matches, std::size_t filled,
                std::size_t firstNumber) {
    // Eight blanks match the width of the "  " + number + "." prefix below, and a number takes
    // four characters like a cell, so each outcome stands under the last digit of its column
    // number.
    std::string line(8, ' ');
    for (std::size_t c = 0; c < filled; ++c) line += RightAligned(firstNumber + c, 4);
    out.Line(line);
    out.Line("");
    for (int m = 0; m < matches; ++m) {
        line = "  " + RightAligned(m + 1, 5) + ".";
        for (std::size_t c = 0; c < kBlockRows; ++c) {
            char cell = block[m * kBlockRows + c];
            // Columns beyond the filled ones are still blank and add nothing, so the lines of a
            // short last block end early.
            if (cell != ' ') line += std::string("   ") + cell;
        }
        out.Line(line);
    }
    out.Line("");
    out.Line("");
}

}  // namespace

void WriteReport(EngineCall& run) {
    const Arena::Mark mark = run.Memory().CurrentMark();
    const std::string path = run.Path(kReportFileName);
    os::TextFileWriter file = os::TextFileWriter::Create(path);
    if (!file.IsOpen()) return run.StopWithFileMessage(kOpenFailedMessage, path);

    ReportLines out(file);
    WriteHeader(out, run);
    const int matches = run.full.matchCount;
    std::span<char> block = run.AllocateChecked<char>(matches * kBlockRows);
    if (run.Stopped()) return;

    std::span<const std::uint16_t> rows = run.rowList.Used();
    std::size_t column = 0;
    for (std::size_t r = 0; r < rows.size() && out.Ok(); ++r) {
        // The buffer is reused, so without this the last block would show leftover columns of the
        // block before it.
        if (column == 0) std::fill(block.begin(), block.end(), ' ');
        PutRow(run.full, RowToText(run.full, rows[r]), block, column++);
        if (column == kBlockRows || r + 1 == rows.size()) {
            // The columns are numbered by position in the list, not by row number in the full
            // system. column has already been advanced: with 20 rows the blocks end at r = 14 and
            // r = 19, giving first numbers 14 + 2 - 15 = 1 and 19 + 2 - 5 = 16.
            WriteBlock(out, block, matches, column, r + 2 - column);
            column = 0;
        }
    }
    bool written = out.Ok();
    // Close comes first in the condition so that the file is closed even after a failed write; a
    // failing close counts as a write failure too.
    if (!file.Close() || !written) return run.StopWithFileMessage(kWriteFailedMessage, path);
    run.Memory().ReleaseTo(mark);

    WriteRowNumberFile(run);
    // The call already carries the failure message here; going on would report success for rows
    // that were not saved.
    if (run.Stopped()) return;
    run.StopWithMessage(RightAligned(run.rowList.count, 6) +
                        std::string("Kürzung fehlerfrei durchgeführt."_cp437));
}

}  // namespace engine
