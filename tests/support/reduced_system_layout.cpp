/*
 * Builds the text expected of a reduced system's report and of its printout. Both start with the
 * Header lines followed by the Blocks of tip rows, and Text joins the lines and converts them at
 * the end. The report puts the blocks one after another; the printout also counts lines, moves a
 * block that does not fit to the next page and fills up the last page.
 */
#include "support/reduced_system_layout.h"

#include <algorithm>
#include <cstdio>

#include "platform/os/cp437.h"

namespace testing_support {
namespace {

using Lines = std::vector<std::string>;

// Fifteen cells of four characters after a margin of eight make lines of 68 characters.
constexpr std::size_t kRowsPerBlock = 15;

// The eight header lines; `word` is "Gekürzt" in the report, "Gekuerzt" in the printout,
// whose method label has one leading blank less.
Lines Header(const ReducedSystemLayout& system, const std::string& word, std::size_t cut) {
    int twoWay = 0, threeWay = 0;
    unsigned fullSize = 1;
    // A match with one outcome counts as neither and leaves the size as it is: {"10", "102", "1"}
    // gives (1, 1) and 6 rows.
    for (const std::string& outcomes : system.coverage) {
        const std::size_t ways = outcomes.size();
        twoWay += ways == 2;
        threeWay += ways == 3;
        fullSize *= static_cast<unsigned>(ways);
    }
    const std::string indent(15, ' ');
    return {"",
            indent + "Mehrwegsystem              : (" + std::to_string(twoWay) + ", " +
                std::to_string(threeWay) + ")",
            "",
            indent + "Gesamtanzahl der Tipreihen : " + std::to_string(fullSize),
            "",
            indent + word + system.methodLabel.substr(cut) + std::to_string(system.rows.size()) +
                system.methodSuffix,
            "",
            ""};
}

// The outcome characters of a row, match by match.
std::string TipRow(const std::vector<std::string>& coverage, std::uint16_t row) {
    std::string tips(coverage.size(), ' ');
    // Row numbers start at 1. The row less one is read as a number with one digit per match, the
    // last match changing fastest. For {"10", "102"} and row 5 the rest is 4: 4 % 3 = 1 picks '0'
    // for the second match, then 4 / 3 = 1 picks '0' for the first.
    unsigned rest = row - 1u;
    for (std::size_t m = coverage.size(); m-- > 0;) {
        const std::string& outcomes = coverage[m];
        tips[m] = outcomes[rest % outcomes.size()];
        rest /= static_cast<unsigned>(outcomes.size());
    }
    return tips;
}

// Blocks of fifteen rows side by side: the running numbers, an empty line, one line per
// match, two empty lines.
std::vector<Lines> Blocks(const ReducedSystemLayout& system) {
    std::vector<Lines> blocks;
    char cell[32];
    for (std::size_t first = 0; first < system.rows.size(); first += kRowsPerBlock) {
        // The last block may be shorter: 32 rows give blocks of 15, 15 and 2.
        const std::size_t last = std::min(system.rows.size(), first + kRowsPerBlock);
        Lines block(1, std::string(8, ' '));
        for (std::size_t k = first; k < last; ++k) {
            // The position among the kept rows, not the row's number in the full system.
            std::snprintf(cell, sizeof cell, "%4zu", k + 1);
            block[0] += cell;
        }
        block.emplace_back();
        for (std::size_t m = 0; m < system.coverage.size(); ++m) {
            std::snprintf(cell, sizeof cell, "  %5zu.", m + 1);
            std::string line = cell;
            for (std::size_t k = first; k < last; ++k)
                line += std::string(3, ' ') + TipRow(system.coverage, system.rows[k])[m];
            block.push_back(line);
        }
        block.insert(block.end(), 2, "");
        blocks.push_back(block);
    }
    return blocks;
}

std::string Text(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    // Converted last, because the "ü" is two bytes in UTF-8 and one in code page 437.
    return cp437::FromUtf8(text);
}

}  // namespace

std::string ReportText(const ReducedSystemLayout& system) {
    Lines lines = Header(system, "Gekürzt", 0);
    for (const Lines& block : Blocks(system)) lines.insert(lines.end(), block.begin(), block.end());
    return Text(lines);
}

std::string PrintoutText(const ReducedSystemLayout& system) {
    constexpr int kPrinted = 62, kSkipped = 10;
    Lines lines = Header(system, "Gekuerzt", 1);
    int linesLeft = kPrinted - static_cast<int>(lines.size());
    // The part of a block that has to fit on the page: numbers, empty line and matches. Its two
    // closing empty lines may run into the skipped ones. With 10 matches a block has 14 lines and
    // needs 12: after the header 54 are left, then 40, 26, 12, and the fourth block still fits and
    // leaves -2.
    const int blockStart = static_cast<int>(system.coverage.size()) + 2;
    for (const Lines& block : Blocks(system)) {
        if (linesLeft < blockStart) {
            // Fills the page and its skipped lines, 72 in all; a linesLeft of -2 means that two of
            // the skipped ones are already out, so 8 follow.
            lines.insert(lines.end(), static_cast<std::size_t>(linesLeft + kSkipped), "");
            linesLeft = kPrinted;
        }
        lines.insert(lines.end(), block.begin(), block.end());
        linesLeft -= static_cast<int>(block.size());
    }
    // The last page is filled in the same way, also when there were no rows: 8 header lines and 64
    // empty ones.
    lines.insert(lines.end(), static_cast<std::size_t>(linesLeft + kSkipped), "");
    return Text(lines);
}

}  // namespace testing_support
