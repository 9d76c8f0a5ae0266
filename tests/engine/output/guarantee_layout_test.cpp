// The guarantee table's text, byte for byte.
#include "engine/output/guarantee_layout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/os/cp437.h"
#include "support/run_fixture.h"

namespace {

// The layout yields code page 437, where an umlaut is one byte, but the literals here are UTF-8,
// where it takes two. Without the conversion every line with an umlaut would differ.
std::vector<std::string> Cp437(std::initializer_list<const char*> utf8) {
    std::vector<std::string> lines;
    for (const char* line : utf8) lines.push_back(cp437::FromUtf8(line));
    return lines;
}

// The 13 lines above the class rows, indices 0 to 12. They hold for the four-match example only:
// two three-way and two two-way matches give 3 * 3 * 2 * 2 = 36 rows, of which 7 are kept.
const std::vector<std::string> kFirstLines = Cp437({
    "",
    "               Mehrwegsystem              : (2, 2)",
    "",
    "               Gesamtanzahl der Tipreihen : 36",
    "",
    "               Gekürzt  ( MINUS1,  \"S\" )  : 7",
    "",
    "",
    "  Garantie über alle 36 möglichen Ergebnisse des vollen Systems",
    "  Alle Zahlen setzen voraus, dass jedes Spielergebnis getippt ist.",
    "",
    "                        Ergebnisse mit Gewinn             Gewinne je Ergebnis",
    "  Klasse  Richtige        Anzahl     Anteil  mindestens  im Mittel  höchstens",
});

TEST(GuaranteeLayout, TheMinusOneExampleOfFourMatches) {
    testing_support::RunFixture f;
    f.System({"102", "102", "1 2", " 02"});
    f.Keep({1, 5, 8, 15, 22, 26, 35});
    const engine::GuaranteeTable table =
        engine::ComputeGuaranteeTable(f.run, f.full, f.kept.Used());
    std::vector<std::string> expected = kFirstLines;
    for (const std::string& line : Cp437({
             "       1         4             7     19,4 %           0        0,2          1",
             "       2         3            31     86,1 %           0        1,2          2",
             "       3         2            36    100,0 %           1        2,5          4",
             "       4         1            34     94,4 %           0        2,3          5",
             "",
             "  Garantie : in jedem Ergebnis mindestens Klasse 2 (3 Richtige)",
             "  Einsatz  : 7 Reihen zu 1,99 EUR = 13,93 EUR",
             "",
             "",
             "  Gewinnplan: wie oft jede Verteilung der Gewinne vorkommt",
             "",
             "               Gewinne in Klasse               Ergebnisse",
             "       1       2       3       4        Anzahl     Anteil",
             "       0       1       3       2             6     16,7 %",
             "       0       2       3       1             4     11,1 %",
             "       0       1       4       1             4     11,1 %",
             "       1       0       1       5             3      8,3 %",
             "       0       1       3       3             3      8,3 %",
             "       1       0       2       4             2      5,6 %",
             "       0       2       3       0             2      5,6 %",
             "       0       2       2       2             2      5,6 %",
             "       0       2       1       3             2      5,6 %",
             "       0       1       3       1             2      5,6 %",
             "       0       1       2       3             2      5,6 %",
             "       1       1       2       3             1      2,8 %",
             "       1       1       1       4             1      2,8 %",
             "       0       2       2       3             1      2,8 %",
             "       0       1       2       4             1      2,8 %",
         }))
        expected.push_back(line);
    EXPECT_EQ(engine::GuaranteeLines(f.Reduced(), table, 199), expected);
}

// A table as the lines of its parts: the report's header, the class figures under their
// titles, the guarantee, and the win plan with its titles.
struct TableParts {
    const char* system;  // the multi-way system as the header gives it
    int outcomes;
    int kept;
    std::initializer_list<const char*> classes;
    const char* guarantee;
    std::initializer_list<const char*> plan;
};

std::vector<std::string> TableLines(const TableParts& parts) {
    const std::string outcomes = std::to_string(parts.outcomes);
    std::vector<std::string> lines = {
        "",
        "               Mehrwegsystem              : " + std::string(parts.system),
        "",
        "               Gesamtanzahl der Tipreihen : " + outcomes,
        "",
        "               Gekürzt  ( MINUS1,  \"S\" )  : " + std::to_string(parts.kept),
        "",
        "",
        "  Garantie über alle " + outcomes + " möglichen Ergebnisse des vollen Systems",
        "  Alle Zahlen setzen voraus, dass jedes Spielergebnis getippt ist.",
        "",
        "                        Ergebnisse mit Gewinn             Gewinne je Ergebnis",
        "  Klasse  Richtige        Anzahl     Anteil  mindestens  im Mittel  höchstens",
    };
    lines.insert(lines.end(), parts.classes.begin(), parts.classes.end());
    const std::string stake =
        "  Einsatz  : " + engine::StakeText(static_cast<std::uint16_t>(parts.kept), 50);
    for (const char* line : {"", parts.guarantee, stake.c_str(), "", "",
                             "  Gewinnplan: wie oft jede Verteilung der Gewinne vorkommt", ""})
        lines.emplace_back(line);
    lines.insert(lines.end(), parts.plan.begin(), parts.plan.end());
    for (std::string& line : lines) line = cp437::FromUtf8(line);
    return lines;
}

struct SmallSystem {
    std::initializer_list<std::string_view> matches;
    std::vector<std::uint16_t> rows;  // as MINUS1 fast keeps them
    TableParts table;
};

// Class c means c - 1 wrong matches: one match has classes 1 and 2, two have 1 to 3, three
// have all four. The wider title of a two-class win plan keeps "Ergebnisse" above its share.
TEST(GuaranteeLayout, SystemsOfOneToThreeMatchesShowTheClassesThatExist) {
    const SmallSystem systems[] = {
        {{"102"},
         {1},
         {"(0, 1)",
          3,
          1,
          {
              "       1         1             1     33,3 %           0        0,3          1",
              "       2         0             2     66,7 %           0        0,7          1",
          },
          "  Garantie : in jedem Ergebnis mindestens Klasse 2 (0 Richtige)",
          {
              "  Gewinne in Klasse            Ergebnisse",
              "       1       2        Anzahl     Anteil",
              "       0       1             2     66,7 %",
              "       1       0             1     33,3 %",
          }}},
        {{"102", "102"},
         {1, 3, 5},
         {"(0, 2)",
          9,
          3,
          {
              "       1         2             3     33,3 %           0        0,3          1",
              "       2         1             8     88,9 %           0        1,3          3",
              "       3         0             8     88,9 %           0        1,3          2",
          },
          "  Garantie : in jedem Ergebnis mindestens Klasse 2 (1 Richtige)",
          {
              "       Gewinne in Klasse               Ergebnisse",
              "       1       2       3        Anzahl     Anteil",
              "       0       1       2             3     33,3 %",
              "       1       1       1             2     22,2 %",
              "       0       2       1             2     22,2 %",
              "       1       0       2             1     11,1 %",
              "       0       3       0             1     11,1 %",
          }}},
        {{"102", "1 2", " 02"},
         {1, 8, 9},
         {"(2, 1)",
          12,
          3,
          {
              "       1         3             3     25,0 %           0        0,3          1",
              "       2         2            11     91,7 %           0        1,0          2",
              "       3         1             9     75,0 %           0        1,3          2",
              "       4         0             5     41,7 %           0        0,5          2",
          },
          "  Garantie : in jedem Ergebnis mindestens Klasse 2 (2 Richtige)",
          {
              "               Gewinne in Klasse               Ergebnisse",
              "       1       2       3       4        Anzahl     Anteil",
              "       0       1       2       0             6     50,0 %",
              "       1       1       0       1             2     16,7 %",
              "       0       1       1       1             2     16,7 %",
              "       1       0       0       2             1      8,3 %",
              "       0       2       1       0             1      8,3 %",
          }}},
    };
    for (const SmallSystem& system : systems) {
        testing_support::RunFixture f;
        f.System(system.matches);
        f.Keep(system.rows);
        const engine::GuaranteeTable table =
            engine::ComputeGuaranteeTable(f.run, f.full, f.kept.Used());
        EXPECT_EQ(engine::GuaranteeLines(f.Reduced(), table), TableLines(system.table))
            << system.matches.size();
    }
}

// A fixed match is never wrong, yet three matches have a class 4; without rows no class is
// guaranteed.
TEST(GuaranteeLayout, ThreeMatchesWithoutRows) {
    testing_support::RunFixture f;
    f.System({"102", "1  ", "1 2"}, engine::ReductionMethod::kBasicTip);
    f.parameters.basicTipClass = 1;
    const engine::GuaranteeTable table = engine::ComputeGuaranteeTable(f.run, f.full, {});
    const std::vector<std::string> lines = engine::GuaranteeLines(f.Reduced(), table);
    const std::vector<std::string> expected = Cp437({
        "               Gekürzt  ( Grundtip )      : 0     ( Klasse 1 )",
        "  Garantie über alle 6 möglichen Ergebnisse des vollen Systems",
    });
    EXPECT_EQ(lines[5], expected[0]);
    EXPECT_EQ(lines[8], expected[1]);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 13, lines.end()),
              Cp437({
                  "       1         3             0      0,0 %           0        0,0          0",
                  "       2         2             0      0,0 %           0        0,0          0",
                  "       3         1             0      0,0 %           0        0,0          0",
                  "       4         0             0      0,0 %           0        0,0          0",
                  "",
                  "  Garantie : keine, nicht jedes Ergebnis bringt einen Gewinn",
                  "  Einsatz  : 0 Reihen zu 0,50 EUR = 0,00 EUR",
                  "",
                  "",
                  "  Gewinnplan: wie oft jede Verteilung der Gewinne vorkommt",
                  "",
                  "               Gewinne in Klasse               Ergebnisse",
                  "       1       2       3       4        Anzahl     Anteil",
                  "       0       0       0       0             6    100,0 %",
              }));
}

// Only all outcomes are "100,0 %" and only none "0,0 %": a share that would round to
// either is marked. 27,648 outcomes are the most of 13 matches that MINUS1 fast takes.
TEST(GuaranteeLayout, OnlyTheWholeIsAHundredPercentAndOnlyNoneIsNought) {
    testing_support::RunFixture f;
    f.System({"102", "102", "102", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ",
              "10 "});
    engine::GuaranteeTable table;
    table.outcomes = 27648;
    table.classes = 4;
    table.byClass = {{{0, 0, 0, 0}, {13, 0, 1, 13}, {27635, 0, 20, 300000}, {27648, 1, 69, 27648}}};
    const std::vector<engine::WinPlanLine> plan = {{{0, 0, 1, 1}, 27634}, {{0, 1, 1, 1}, 14}};
    table.plan = plan;
    const std::vector<std::string> lines = engine::GuaranteeLines(f.Reduced(), table);
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 13, lines.begin() + 17),
              Cp437({
                  "       1        13             0      0,0 %           0        0,0          0",
                  "       2        12            13    < 0,1 %           0        0,0          1",
                  "       3        11         27635   > 99,9 %           0       10,9         20",
                  "       4        10         27648    100,0 %           1        1,0         69",
              }));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 26, lines.end()),
              Cp437({
                  "       0       0       1       1         27634     99,9 %",
                  "       0       1       1       1            14      0,1 %",
              }));
}

TEST(GuaranteeLayout, AWinPlanOfMoreThan1000LinesIsCutWithANote) {
    testing_support::RunFixture f;
    f.System({"102", "102", "102", "102", "102", "102", "102"});
    std::vector<engine::WinPlanLine> plan(1001);
    for (std::uint16_t i = 0; i < plan.size(); ++i) plan[i] = {{0, 0, 0, i}, 1};
    engine::GuaranteeTable table;
    table.outcomes = 2187;
    table.classes = 4;
    constexpr std::size_t kFirstPlanLine = 26;
    const std::string last = "       0       0       0     999             1    < 0,1 %";

    table.plan = std::span(plan).first(1000);
    std::vector<std::string> shown = engine::GuaranteeLines(f.Reduced(), table);
    ASSERT_EQ(shown.size(), kFirstPlanLine + 1000);
    EXPECT_EQ(shown[kFirstPlanLine], "       0       0       0       0             1    < 0,1 %");
    EXPECT_EQ(shown.back(), last);

    table.plan = plan;
    shown = engine::GuaranteeLines(f.Reduced(), table);
    ASSERT_EQ(shown.size(), kFirstPlanLine + 1000 + 2);
    EXPECT_EQ(shown[kFirstPlanLine + 999], last);
    EXPECT_EQ(shown[kFirstPlanLine + 1000], "");
    EXPECT_EQ(shown.back(),
              "  Der Gewinnplan ist zu lang: gezeigt sind die ersten 1000 von 1001 Zeilen.");
}

// The table fits the 78 columns of a full-width window with the widest figures its fields
// hold, over the outcomes of 13 three-way matches, each of them a line of the win plan.
TEST(GuaranteeLayout, TheWidestFiguresFitSeventyEightColumns) {
    testing_support::RunFixture f;
    f.System(
        {"102", "102", "102", "102", "102", "102", "102", "102", "102", "102", "102", "102", "102"},
        engine::ReductionMethod::kBasicTip);
    f.parameters.basicTipClass = 4;
    f.KeepFirst(std::numeric_limits<std::uint16_t>::max());
    constexpr std::uint32_t kOutcomes = 1594323;
    constexpr std::uint16_t kMostRows = std::numeric_limits<std::uint16_t>::max();
    engine::GuaranteeTable table;
    table.outcomes = kOutcomes;
    table.classes = 4;
    table.guaranteedClass = 4;
    const engine::ClassFigures widest{std::numeric_limits<std::uint32_t>::max(), kMostRows,
                                      kMostRows, std::uint64_t{kMostRows} * kOutcomes};
    table.byClass = {{widest, widest, widest, widest}};
    const std::vector<engine::WinPlanLine> plan(
        kOutcomes, {{kMostRows, kMostRows, kMostRows, kMostRows}, kOutcomes - 1});
    table.plan = plan;
    const std::vector<std::string> lines = engine::GuaranteeLines(f.Reduced(), table);
    ASSERT_EQ(lines.size(), 26 + engine::kMaxWinPlanLines + 2);  // the stake line among them
    for (const std::string& line : lines) EXPECT_LE(line.size(), 78u) << line;
}

}  // namespace
