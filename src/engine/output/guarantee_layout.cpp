#include "engine/output/guarantee_layout.h"

#include <array>
#include <span>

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

// Class 1 has every match right and each further class one fewer, so class 3 of 11 matches needs
// 9.
int RightMatches(const ReducedSystem& reduced, int prizeClass) {
    return reduced.full.matchCount - prizeClass + 1;
}

// A column of a table: its title and its width, in which the title and every value are
// right-aligned, and its value in one line of the table.
template <typename Line>
struct Column {
    std::string_view title;
    std::size_t width;
    std::string (*value)(const Line&);
};

// The width of columns or spans side by side.
template <typename Parts>
constexpr std::size_t Width(const Parts& parts) {
    std::size_t width = 0;
    for (const auto& part : parts) width += part.width;
    return width;
}

template <typename Line>
std::string TitleLine(std::span<const Column<Line>> columns) {
    std::string line(kIndent);
    for (const Column<Line>& column : columns) line += RightAligned(column.title, column.width);
    return line;
}

template <typename Line>
std::string ValueLine(std::span<const Column<Line>> columns, const Line& values) {
    std::string line(kIndent);
    for (const Column<Line>& column : columns)
        line += RightAligned(column.value(values), column.width);
    return line;
}

// A title over several columns, right-aligned at the end of its width; a title wider than
// that takes room from the span before it, so that the spans after it stay in place.
struct Span {
    std::string_view title;
    std::size_t width;
};

std::string SpanLine(std::span<const Span> spans) {
    std::string line(kIndent);
    std::size_t end = line.size();
    for (const Span& span : spans) {
        end += span.width;
        line += RightAligned(span.title, end > line.size() ? end - line.size() : 0);
    }
    return line;
}

// What one line of the class figures shows.
struct ClassLine {
    const ReducedSystem& reduced;
    const GuaranteeTable& table;
    int prizeClass;
};

const ClassFigures& FiguresOf(const ClassLine& l) {
    return l.table.byClass[static_cast<std::size_t>(l.prizeClass - 1)];
}

constexpr std::array<Column<ClassLine>, 7> kClassColumns = {{
    {"Klasse", 6, [](const ClassLine& l) { return std::to_string(l.prizeClass); }},
    {"Richtige", 10,
     [](const ClassLine& l) { return std::to_string(RightMatches(l.reduced, l.prizeClass)); }},
    {"Anzahl", 14, [](const ClassLine& l) { return std::to_string(FiguresOf(l).outcomesWon); }},
    {"Anteil", 11,
     [](const ClassLine& l) { return Share(FiguresOf(l).outcomesWon, l.table.outcomes); }},
    {"mindestens", 12, [](const ClassLine& l) { return std::to_string(FiguresOf(l).least); }},
    {"im Mittel", 11,
     [](const ClassLine& l) { return Tenths(FiguresOf(l).rowsWon, l.table.outcomes); }},
    {"höchstens"_cp437, 11, [](const ClassLine& l) { return std::to_string(FiguresOf(l).most); }},
}};
// Above the counts of outcomes and of rows; the counts of outcomes end under the start of
// "mindestens".
constexpr std::array<Span, 3> kClassGroups = {
    {{"", 18}, {"Ergebnisse mit Gewinn", 25}, {"Gewinne je Ergebnis", 32}}};
static_assert(Width(kClassGroups) == Width(kClassColumns));

void AddClassFigures(const ReducedSystem& reduced, const GuaranteeTable& table,
                     std::vector<std::string>& lines) {
    lines.push_back(SpanLine(kClassGroups));
    lines.push_back(TitleLine<ClassLine>(kClassColumns));
    for (int c = 1; c <= table.classes; ++c)
        lines.push_back(ValueLine<ClassLine>(kClassColumns, {reduced, table, c}));
}

std::string GuaranteeLine(const ReducedSystem& reduced, int guaranteedClass) {
    const std::string line = std::string(kIndent) + "Garantie : ";
    if (guaranteedClass == 0) return line + "keine, nicht jedes Ergebnis bringt einen Gewinn";
    return line + "in jedem Ergebnis mindestens Klasse " + std::to_string(guaranteedClass) + " (" +
           std::to_string(RightMatches(reduced, guaranteedClass)) + " Richtige)";
}

// What one line of the win plan shows.
struct PlanLine {
    const GuaranteeTable& table;
    const WinPlanLine& plan;
};

template <int kClass>
std::string WinsIn(const PlanLine& l) {
    return std::to_string(l.plan.wins[kClass - 1]);
}

// The classes' columns, of which a plan shows those its table has, then the outcomes'.
constexpr std::array<Column<PlanLine>, kMaxPrizeClasses> kWinColumns = {{
    {"1", 6, WinsIn<1>},
    {"2", 8, WinsIn<2>},
    {"3", 8, WinsIn<3>},
    {"4", 8, WinsIn<4>},
}};
constexpr std::array<Column<PlanLine>, 2> kOutcomeColumns = {{
    {"Anzahl", 14, [](const PlanLine& l) { return std::to_string(l.plan.outcomes); }},
    {"Anteil", 11, [](const PlanLine& l) { return Share(l.plan.outcomes, l.table.outcomes); }},
}};

void AddWinPlan(const GuaranteeTable& table, std::vector<std::string>& lines) {
    const auto classColumns = std::span(kWinColumns).first(static_cast<std::size_t>(table.classes));
    std::vector<Column<PlanLine>> columns(classColumns.begin(), classColumns.end());
    columns.insert(columns.end(), kOutcomeColumns.begin(), kOutcomeColumns.end());
    const std::array<Span, 2> groups = {
        {{"Gewinne in Klasse", Width(classColumns)}, {"Ergebnisse", Width(kOutcomeColumns)}}};
    lines.push_back(SpanLine(groups));
    lines.push_back(TitleLine<PlanLine>(columns));
    for (std::size_t i = 0; i < table.plan.size() && i < kMaxWinPlanLines; ++i)
        lines.push_back(ValueLine<PlanLine>(columns, {table, table.plan[i]}));
    if (table.plan.size() <= kMaxWinPlanLines) return;
    lines.emplace_back();
    lines.push_back(std::string(kIndent) + "Der Gewinnplan ist zu lang: gezeigt sind die ersten " +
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
