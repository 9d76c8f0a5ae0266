#include "engine/output/guarantee_layout.h"

#include "engine/output/report_layout.h"
#include "engine/output/text_columns.h"
#include "platform/os/cp437.h"

namespace engine {
namespace {

constexpr std::string_view kIndent = "  ";

std::uint64_t RoundedTenths(std::uint64_t numerator, std::uint64_t denominator) {
    return (20 * numerator + denominator) / (2 * denominator);
}

std::string WithComma(std::uint64_t tenths) {
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

// Tenths, rounded half up, with a decimal comma.
std::string Tenths(std::uint64_t numerator, std::uint64_t denominator) {
    return WithComma(RoundedTenths(numerator, denominator));
}

// A percentage in tenths; "100,0 %" only for the whole and "0,0 %" only for none, so a
// share that rounds to either is marked as just short of it.
std::string Share(std::uint64_t part, std::uint64_t whole) {
    const std::uint64_t tenths = RoundedTenths(100 * part, whole);
    if (tenths == 1000 && part < whole) return "> 99,9 %";
    if (tenths == 0 && part > 0) return "< 0,1 %";
    return WithComma(tenths) + " %";
}

int RightMatches(const ReducedSystem& reduced, int prizeClass) {
    return reduced.full.matchCount - prizeClass + 1;
}

void AddClassFigures(const ReducedSystem& reduced, const GuaranteeTable& table,
                     std::vector<std::string>& lines) {
    lines.push_back(std::string(kIndent) + std::string(18, ' ') +
                    RightAligned("Ergebnisse mit Gewinn", 25) +
                    RightAligned("Gewinne je Ergebnis", 32));
    lines.push_back(std::string(kIndent) + RightAligned("Klasse", 6) +
                    RightAligned("Richtige", 10) + RightAligned("Anzahl", 14) +
                    RightAligned("Anteil", 11) + RightAligned("mindestens", 12) +
                    RightAligned("im Mittel", 11) + RightAligned("höchstens"_cp437, 11));
    for (int c = 1; c <= table.classes; ++c) {
        const ClassFigures& figures = table.byClass[c - 1];
        lines.push_back(std::string(kIndent) + RightAligned(c, 6) +
                        RightAligned(RightMatches(reduced, c), 10) +
                        RightAligned(figures.outcomesWon, 14) +
                        RightAligned(Share(figures.outcomesWon, table.outcomes), 11) +
                        RightAligned(figures.least, 12) +
                        RightAligned(Tenths(figures.rowsWon, table.outcomes), 11) +
                        RightAligned(figures.most, 11));
    }
}

std::string GuaranteeLine(const ReducedSystem& reduced, int guaranteedClass) {
    const std::string line = std::string(kIndent) + "Garantie : ";
    if (guaranteedClass == 0) return line + "keine, nicht jedes Ergebnis bringt einen Gewinn";
    return line + "in jedem Ergebnis mindestens Klasse " + std::to_string(guaranteedClass) + " (" +
           std::to_string(RightMatches(reduced, guaranteedClass)) + " Richtige)";
}

void AddWinPlan(const GuaranteeTable& table, std::vector<std::string>& lines) {
    const std::size_t classColumns = 6 + 8 * (static_cast<std::size_t>(table.classes) - 1);
    // "Ergebnisse" ends above the share even when the title is wider than two classes.
    const std::string heading =
        std::string(kIndent) + RightAligned("Gewinne in Klasse", classColumns);
    lines.push_back(
        heading + RightAligned("Ergebnisse", kIndent.size() + classColumns + 25 - heading.size()));
    std::string titles = std::string(kIndent) + RightAligned(1, 6);
    for (int c = 2; c <= table.classes; ++c) titles += RightAligned(c, 8);
    lines.push_back(titles + RightAligned("Anzahl", 14) + RightAligned("Anteil", 11));
    for (std::size_t i = 0; i < table.plan.size() && i < kMaxWinPlanLines; ++i) {
        const WinPlanLine& plan = table.plan[i];
        std::string line = std::string(kIndent) + RightAligned(plan.wins[0], 6);
        for (int c = 2; c <= table.classes; ++c) line += RightAligned(plan.wins[c - 1], 8);
        lines.push_back(line + RightAligned(plan.outcomes, 14) +
                        RightAligned(Share(plan.outcomes, table.outcomes), 11));
    }
    if (table.plan.size() <= kMaxWinPlanLines) return;
    lines.emplace_back();
    lines.push_back("     Der Gewinnplan ist zu lang: gezeigt sind die ersten " +
                    std::to_string(kMaxWinPlanLines) + " von " + std::to_string(table.plan.size()) +
                    " Zeilen.");
}

}  // namespace

std::vector<std::string> GuaranteeLines(const ReducedSystem& reduced, const GuaranteeTable& table,
                                        Cents stakePerRow) {
    const auto header = ReportHeader(reduced, ReportCharacters::kCodePage437);
    std::vector<std::string> lines(header.begin(), header.end());
    lines.push_back(std::string(kIndent) + std::string("Garantie über alle "_cp437) +
                    std::to_string(table.outcomes) +
                    std::string(" möglichen Ergebnisse des vollen Systems"_cp437));
    lines.push_back(std::string(kIndent) +
                    "Alle Zahlen setzen voraus, dass jedes Spielergebnis getippt ist.");
    lines.emplace_back();
    AddClassFigures(reduced, table, lines);
    lines.emplace_back();
    lines.push_back(GuaranteeLine(reduced, table.guaranteedClass));
    lines.push_back(std::string(kIndent) +
                    "Einsatz  : " + StakeText(reduced.rows.count, stakePerRow));
    lines.emplace_back();
    lines.emplace_back();
    lines.push_back(std::string(kIndent) +
                    "Gewinnplan: wie oft jede Verteilung der Gewinne vorkommt");
    lines.emplace_back();
    AddWinPlan(table, lines);
    return lines;
}

}  // namespace engine
