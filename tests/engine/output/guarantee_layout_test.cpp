// The guarantee table's text, byte for byte.
#include "engine/output/guarantee_layout.h"

#include <gtest/gtest.h>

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
    // One kept row for each of the 7 in the header. Keep only fills the list, no reduction runs
    // here, so the test depends on the table and its layout alone.
    f.Keep({1, 5, 8, 15, 22, 26, 35});
    const engine::GuaranteeTable table =
        engine::ComputeGuaranteeTable(f.run, f.full, f.kept.Used());
    std::vector<std::string> expected = kFirstLines;
    // Classes count exact hits. Each kept row has 2 + 2 + 1 + 1 = 6 neighbours with one wrong
    // match, so class 2 averages 7 * 6 / 36 = 1,2. Its minimum is 0, yet class 2 is guaranteed,
    // because a better class counts too: 7 + 31 outcomes less the 2 that win in both make all 36.
    // The plan is ordered by falling number of outcomes, and equal numbers by falling wins from
    // class 1 on; its outcomes add up to 36.
    for (const std::string& line : Cp437({
             "       1         4             7     19,4 %           0        0,2          1",
             "       2         3            31     86,1 %           0        1,2          2",
             "       3         2            36    100,0 %           1        2,5          4",
             "       4         1            34     94,4 %           0        2,3          5",
             "",
             "  Garantie : in jedem Ergebnis mindestens Klasse 2 (3 Richtige)",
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
    EXPECT_EQ(engine::GuaranteeLines(f.Reduced(), table), expected);
}

// Below four matches there is no class 4; without rows no class is guaranteed.
TEST(GuaranteeLayout, ThreeMatchesWithoutRows) {
    testing_support::RunFixture f;
    // The match with a single mark multiplies nothing, so there are 3 * 1 * 2 = 6 outcomes, but it
    // still counts as a match: the classes run from 3 right down to 1.
    f.System({"102", "1  ", "1 2"}, engine::ReductionMethod::kBasicTip);
    // Shown behind the row count as "( Klasse 1 )"; no selection is run with it.
    f.parameters.basicTipClass = 1;
    const engine::GuaranteeTable table = engine::ComputeGuaranteeTable(f.run, f.full, {});
    const std::vector<std::string> lines = engine::GuaranteeLines(f.Reduced(), table);
    const std::vector<std::string> expected = Cp437({
        "               Gekürzt  ( Grundtip )      : 0     ( Klasse 1 )",
        "  Garantie über alle 6 möglichen Ergebnisse des vollen Systems",
    });
    // Index 5 is the reduction's line and index 8 the one with the number of outcomes, as in
    // kFirstLines.
    EXPECT_EQ(lines[5], expected[0]);
    EXPECT_EQ(lines[8], expected[1]);
    // Skips the 13 header lines. With no kept row all 6 outcomes share the same empty
    // distribution, so the plan is one line of 100,0 %.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 13, lines.end()),
              Cp437({
                  "       1         3             0      0,0 %           0        0,0          0",
                  "       2         2             0      0,0 %           0        0,0          0",
                  "       3         1             0      0,0 %           0        0,0          0",
                  "",
                  "  Garantie : keine, nicht jedes Ergebnis bringt einen Gewinn",
                  "",
                  "",
                  "  Gewinnplan: wie oft jede Verteilung der Gewinne vorkommt",
                  "",
                  "       Gewinne in Klasse               Ergebnisse",
                  "       1       2       3        Anzahl     Anteil",
                  "       0       0       0             6    100,0 %",
              }));
}

TEST(GuaranteeLayout, AWinPlanOfMoreThan1000LinesIsCutWithANote) {
    testing_support::RunFixture f;
    f.System({"102", "102", "102", "102", "102", "102", "102"});
    std::vector<engine::WinPlanLine> plan(1001);
    // The fourth counter numbers the lines, so the checks below can tell which ones are shown. The
    // layout prints the plan as given, although these lines add up to 1001 outcomes and not to
    // 2187.
    for (std::uint16_t i = 0; i < plan.size(); ++i) plan[i] = {{0, 0, 0, i}, 1};
    engine::GuaranteeTable table;
    // Three to the seventh power, for seven three-way matches. One outcome of 2187 is below 0,05 %
    // and prints as 0,0 %.
    table.outcomes = 2187;
    table.classes = 4;
    // 13 header lines, 4 class rows and 8 lines from the blank one before the guarantee to the
    // plan's column heads. Fewer classes would move it.
    constexpr std::size_t kFirstPlanLine = 25;
    const std::string last = "       0       0       0     999             1      0,0 %";

    // Exactly 1000 lines are still shown whole, without a note. The table holds a view of the
    // plan, so the vector has to outlive it.
    table.plan = std::span(plan).first(1000);
    std::vector<std::string> shown = engine::GuaranteeLines(f.Reduced(), table);
    ASSERT_EQ(shown.size(), kFirstPlanLine + 1000);
    EXPECT_EQ(shown[kFirstPlanLine], "       0       0       0       0             1      0,0 %");
    EXPECT_EQ(shown.back(), last);

    table.plan = plan;
    shown = engine::GuaranteeLines(f.Reduced(), table);
    ASSERT_EQ(shown.size(), kFirstPlanLine + 1000 + 2);
    EXPECT_EQ(shown[kFirstPlanLine + 999], last);
    EXPECT_EQ(shown[kFirstPlanLine + 1000], "");
    EXPECT_EQ(shown.back(),
              "     Der Gewinnplan ist zu lang: gezeigt sind die ersten 1000 von 1001 Zeilen.");
}

}  // namespace
