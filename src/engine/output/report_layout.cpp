#include "engine/output/report_layout.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/output/text_columns.h"
#include "engine/system/method_facts.h"
#include "engine/system/tip_row.h"
#include "platform/os/cp437.h"

namespace engine {
namespace {

constexpr std::string_view kIndent = "               ";
// Also the line length of the cell buffer: match m of column c lies at m * 15 + c, both counted
// from 0, so match 2 of column 3 is cell 33.
constexpr std::size_t kBlockRows = 15;

// Eight characters either way, so that the count starts in column 45: in plain ASCII the
// umlaut takes two letters and the blank after the word.
std::string MethodWord(ReportCharacters characters) {
    return characters == ReportCharacters::kCodePage437 ? std::string("Gekürzt "_cp437)
                                                        : "Gekuerzt";
}

// The label of the method the rows were chosen by, or improved from.
std::string_view MethodLabel(ReductionMethod method, const MethodParameters& parameters) {
    const MethodFacts& facts = FactsOf(method);
    return parameters.improved && !facts.improvedReportLabel.empty() ? facts.improvedReportLabel
                                                                     : facts.reportLabel;
}

// A negative count becomes two blanks, so the field keeps its width: -1, 3 and 2 come out as "(  ,
// 3, 2)".
std::string PermutationCount(std::int16_t count) {
    return count < 0 ? "  " : RightAligned(count, 2);
}

std::string MethodSuffix(ReductionMethod method, const MethodParameters& parameters) {
    switch (FactsOf(method).parameters) {
        case MethodParameterKind::kNone:
            return "";
        case MethodParameterKind::kPermutationCounts: {
            const PermutationCounts& counts = parameters.permutationCounts;
            return "     (" + PermutationCount(counts.homeWins) + "," +
                   PermutationCount(counts.draws) + "," + PermutationCount(counts.awayWins) + ")";
        }
        case MethodParameterKind::kBasicTipClass:
            return "     ( Klasse " + std::to_string(parameters.basicTipClass) + " )";
    }
    return "";
}

// Column `column` of the block: the row's character at every match.
void PutRow(const TipRow& tips, std::span<char> block, std::size_t column) {
    // The row must not have more characters than the system has matches, since the buffer holds
    // just one line per match.
    for (std::size_t m = 0; m < tips.length; ++m) block[m * kBlockRows + column] = tips.chars[m];
}

// The lines of a block of `filled` rows, the first of them with the running number
// `firstNumber`.
std::vector<std::string> BlockLines(std::span<const char> block, int matches, std::size_t filled,
                                    std::size_t firstNumber) {
    std::vector<std::string> lines;
    // These eight blanks stand above the label of a match line (two blanks, five places, a full
    // stop). Each number then takes four places, as a cell does with three blanks and its
    // character, so the last digit stands right above the row's characters.
    std::string line(8, ' ');
    for (std::size_t c = 0; c < filled; ++c) line += RightAligned(firstNumber + c, 4);
    lines.push_back(line);
    lines.emplace_back();
    for (int m = 0; m < matches; ++m) {
        line = "  " + RightAligned(m + 1, 5) + ".";
        for (std::size_t c = 0; c < kBlockRows; ++c) {
            char cell = block[m * kBlockRows + c];
            // In a block that is not full, the columns on the right still hold the blanks of the
            // fill; skipping them ends the line after the last row.
            if (cell != ' ') line += std::string("   ") + cell;
        }
        lines.push_back(line);
    }
    lines.emplace_back();
    lines.emplace_back();
    return lines;
}

}  // namespace

std::array<std::string, kHeaderLines> ReportHeader(const ReducedSystem& reduced,
                                                   ReportCharacters characters) {
    const FullSystem& full = reduced.full;
    const ReductionMethod method = reduced.record.method;
    return {"",
            std::string(kIndent) + "Mehrwegsystem              : (" +
                std::to_string(full.twoWayCount) + ", " + std::to_string(full.threeWayCount) + ")",
            "",
            std::string(kIndent) + "Gesamtanzahl der Tipreihen : " + std::to_string(full.fullSize),
            "",
            std::string(kIndent) + MethodWord(characters) +
                std::string(MethodLabel(method, reduced.parameters)) +
                std::to_string(reduced.rows.count) + MethodSuffix(method, reduced.parameters),
            "",
            ""};
}

ReportLayout::ReportLayout(EngineCall& run, const ReducedSystem& reduced,
                           ReportCharacters characters)
    : reduced_(reduced),
      characters_(characters),
      block_(run.AllocateChecked<char>(reduced.full.matchCount * kBlockRows)) {}

std::array<std::string, kHeaderLines> ReportLayout::Header() const {
    return ReportHeader(reduced_, characters_);
}

void ReportLayout::ForEachBlock(const std::function<bool(std::span<const std::string>)>& write) {
    // Without the buffer there is nowhere to decode a row to, and PutRow would write out of
    // bounds.
    if (block_.empty()) return;
    std::span<const std::uint16_t> rows = reduced_.rows.Used();
    std::size_t column = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Clears the characters of the previous block, which would otherwise show up beside the
        // rows of a short last block.
        if (column == 0) std::fill(block_.begin(), block_.end(), ' ');
        PutRow(RowToTipRow(reduced_.full, rows[r]), block_, column++);
        // From here on `column` is the number of rows in the block, as it was advanced past the
        // row just stored.
        if (column == kBlockRows || r + 1 == rows.size()) {
            // The running number of the block's first row, counted from 1: with 20 rows the first
            // block ends at r = 14 with 15 columns, giving 1, and the second at r = 19 with 5
            // columns, giving 16.
            if (!write(BlockLines(block_, reduced_.full.matchCount, column, r + 2 - column)))
                return;
            column = 0;
        }
    }
}

}  // namespace engine
