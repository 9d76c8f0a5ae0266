#include "engine/output/report_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/call/file_messages.h"
#include "engine/system/tip_row.h"
#include "platform/os/cp437.h"
#include "platform/os/text_file.h"

namespace engine {
namespace {

constexpr std::string_view kIndent = "               ";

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

std::string PermutationTarget(std::int16_t count) {
    return count < 0 ? "  " : RightAligned(count, 2);
}

std::string MethodSuffix(const EngineCall& run) {
    const MethodParameters parameters = run.ShownParameters();
    switch (run.record.method) {
        case ReductionMethod::kMinus1Fast:
        case ReductionMethod::kMinus1Maximum:
        case ReductionMethod::kMinus2:
            return "";
        case ReductionMethod::kPermutation: {
            const PermutationCounts& counts = parameters.permutationCounts;
            return "     (" + PermutationTarget(counts.homeWins) + "," +
                   PermutationTarget(counts.draws) + "," + PermutationTarget(counts.awayWins) + ")";
        }
        case ReductionMethod::kBasicTip:
            return "     ( Klasse " + std::to_string(parameters.basicTipClass) + " )";
    }
    return "";
}

std::string MethodLine(const EngineCall& run) {
    return std::string(kIndent) + std::string("Gekürzt"_cp437) +
           std::string(MethodLabel(run.record.method)) + std::to_string(run.rowList.count) +
           MethodSuffix(run);
}

// Column `column` of the block: the row's character at every match.
void PutRow(const TipRow& tips, std::span<char> block, std::size_t column) {
    for (std::size_t m = 0; m < tips.length; ++m) block[m * kBlockRows + column] = tips.chars[m];
}

class ReportLines {
public:
    explicit ReportLines(os::TextFileWriter& out) : out_(out) {}
    void Line(std::string_view text) { ok_ = ok_ && out_.WriteLine(text); }
    bool Ok() const { return ok_; }

private:
    os::TextFileWriter& out_;
    bool ok_ = true;
};

// The lines of a block of `filled` rows, the first of them with the running number
// `firstNumber`.
std::vector<std::string> BlockLines(std::span<const char> block, int matches, std::size_t filled,
                                    std::size_t firstNumber) {
    std::vector<std::string> lines;
    std::string line(8, ' ');
    for (std::size_t c = 0; c < filled; ++c) line += RightAligned(firstNumber + c, 4);
    lines.push_back(line);
    lines.emplace_back();
    for (int m = 0; m < matches; ++m) {
        line = "  " + RightAligned(m + 1, 5) + ".";
        for (std::size_t c = 0; c < kBlockRows; ++c) {
            char cell = block[m * kBlockRows + c];
            if (cell != ' ') line += std::string("   ") + cell;
        }
        lines.push_back(line);
    }
    lines.emplace_back();
    lines.emplace_back();
    return lines;
}

}  // namespace

std::array<std::string, kHeaderLines> ReportHeader(const EngineCall& run) {
    const FullSystem& full = run.full;
    return {"",
            std::string(kIndent) + "Mehrwegsystem              : (" +
                std::to_string(full.twoWayCount) + ", " + std::to_string(full.threeWayCount) + ")",
            "",
            std::string(kIndent) + "Gesamtanzahl der Tipreihen : " + std::to_string(full.fullSize),
            "",
            MethodLine(run),
            "",
            ""};
}

std::span<char> AllocateBlockMatrix(EngineCall& run) {
    return run.AllocateChecked<char>(run.full.matchCount * kBlockRows);
}

void ForEachBlock(const EngineCall& run, std::span<char> matrix,
                  const std::function<bool(std::span<const std::string>)>& write) {
    std::span<const std::uint16_t> rows = run.rowList.Used();
    std::size_t column = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (column == 0) std::fill(matrix.begin(), matrix.end(), ' ');
        PutRow(RowToTipRow(run.full, rows[r]), matrix, column++);
        if (column == kBlockRows || r + 1 == rows.size()) {
            if (!write(BlockLines(matrix, run.full.matchCount, column, r + 2 - column))) return;
            column = 0;
        }
    }
}

void WriteReport(EngineCall& run, os::FileReplacement& pending) {
    const Arena::Mark mark = run.Memory().CurrentMark();
    const std::string path = run.Path(kReportFileName);
    os::TextFileWriter file = os::TextFileWriter::Create(path);
    if (!file.IsOpen()) return run.StopWithFileMessage(kOpenFailedMessage, path);

    ReportLines out(file);
    for (const std::string& line : ReportHeader(run)) out.Line(line);
    std::span<char> matrix = AllocateBlockMatrix(run);
    if (run.Stopped()) return;
    ForEachBlock(run, matrix, [&out](std::span<const std::string> lines) {
        for (const std::string& line : lines) out.Line(line);
        return out.Ok();
    });
    bool written = out.Ok();
    if (!written || !file.CloseAside(pending))
        return run.StopWithFileMessage(kWriteFailedMessage, path);
    run.Memory().ReleaseTo(mark);
}

}  // namespace engine
