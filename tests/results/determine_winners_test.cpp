#include "results/determine_winners.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "results/winner_dialogs.h"
#include "support/reduced_system_fixture.h"
#include "support/shown_message.h"

namespace results {
namespace {

using testing_support::ReducedSystemFixture;
using testing_support::ShownMessage;
using testing_support::Words;
namespace keys = ui::keys;
using Screen = std::vector<std::string>;

// A key code has the scan code in the high byte and the character in the low byte: 0x0231 is scan
// code 0x02 with '1' (0x31).
constexpr std::uint16_t kOne = 0x0231, kTwo = 0x0332, kZero = 0x0B30;

// The four-match system whose five kept rows are 1210, 1202, 1220, 0212 and 0222.
const std::initializer_list<std::string_view> kFourMatches = {"10 ", "  2", "102", " 02"};
// Numbers count the full system's 2 x 1 x 3 x 2 = 12 rows from 1, the last match changing fastest
// and the outcomes in the order 1, 0, 2: row 1 is 1210, row 2 is 1212, row 4 is 1202, row 12 is
// 0222.
const std::vector<std::uint16_t> kFiveRows = {1, 4, 5, 8, 12};

// Screen rows from y on, columns x to x + width, as UTF-8.
std::vector<std::string> Area(const Screen& screen, int y, int height, int x, int width) {
    // The cut comes before the conversion: a CP437 byte is one screen column, while a character
    // such as ü takes two bytes in UTF-8 and would shift x and width.
    std::vector<std::string> rows;
    for (int row = y; row < y + height; ++row)
        rows.push_back(cp437::ToUtf8(screen[row].substr(x, width)));
    return rows;
}

// The title of the dialog whose frame is at the screen row.
std::string Title(const Screen& screen, int y) {
    const std::string row = cp437::ToUtf8(screen[y]);
    for (const char* title : {"GEWINNERMITTLUNG", "GEWINNERGEBNISSE"})
        if (row.find(std::string(" ") + title + " ") != std::string::npos) return title;
    return "";
}

// The message box of the title and the text (UTF-8) as it is shown.
std::string Box(std::string_view title, const std::string& utf8) {
    return testing_support::MessageOf(title, cp437::FromUtf8(utf8));
}

// The results dialog: the match list with the winning row, and the counts.
std::vector<std::string> ResultsShown(const Screen& screen, int firstMatchRow, int matches) {
    std::vector<std::string> shown = Area(screen, firstMatchRow, matches, 10, 16);
    for (int y : {7, 8, 11, 12, 13, 14}) shown.push_back(Area(screen, y, 1, 37, 26)[0]);
    return shown;
}

TEST(DetermineWinners, TheWorkedExampleFromTheDialogToTheResults) {
    ReducedSystemFixture f;
    f.Reduced(kFourMatches, kFiveRows);
    f.StartScripted({{kOne, kTwo, kZero, kTwo}, {keys::kEnter}, {keys::kEnter}});
    DetermineWinners(f.Context());

    ASSERT_EQ(f.screens.size(), 3u);
    // 21 lines high: the match list stays where it was, the rest is two lines higher.
    EXPECT_EQ(Area(f.screens[0], 2, 1, 9, 60)[0],
              "╔═[■]════════════════ GEWINNERMITTLUNG ════════════════════╗");
    EXPECT_EQ(
        Area(f.screens[0], 5, 2, 31, 28),
        (std::vector<std::string>{"Anzahl der Tipreihen : 12   ", "Gekürzt              : 5    "}));
    EXPECT_EQ(Area(f.screens[0], 10, 4, 14, 8),
              (std::vector<std::string>{" 1.  10 ", " 2.    2", " 3.  102", " 4.   02"}));
    EXPECT_EQ(Area(f.screens[0], 9, 1, 41, 11)[0], "Gewinnreihe");
    EXPECT_EQ(Area(f.screens[1], 10, 1, 38, 17)[0], "1202             ");
    EXPECT_EQ(
        Area(f.screens[0], 12, 6, 31, 17),
        (std::vector<std::string>{"    Quoten in EUR", "   Klasse 1      ", "   Klasse 2      ",
                                  "   Klasse 3      ", "   Klasse 4      ", "                 "}));

    ASSERT_EQ(f.engine.requests.size(), 1u);
    EXPECT_EQ(f.engine.requests[0].mode, engine::EngineMode::kWinnerDetermination);
    EXPECT_EQ(f.engine.requests[0].winningRow, "1202");
    EXPECT_EQ(f.ProgressWindowInside(0), testing_support::ReducedSystemFixture::WaitOnly());
    EXPECT_EQ(testing_support::ReadBytes(f.state.paths.winners),
              std::string("\x01\x00\x00\x00\x04\x00\x00\x00", 8));
    EXPECT_FALSE(std::filesystem::exists(f.state.files.MakeProgramPath("VELTS.BMS")));
    EXPECT_EQ(f.state.lastResult.winnerCounts, (std::array<std::uint16_t, 4>{1, 0, 4, 0}));

    EXPECT_EQ(Area(f.screens[2], 4, 1, 5, 68)[0],
              "╔═[■]════════════════════ GEWINNERGEBNISSE ════════════════════════╗");
    EXPECT_EQ(ResultsShown(f.screens[2], 10, 4), (std::vector<std::string>{
                                                     " 1.  10        1",
                                                     " 2.    2       2",
                                                     " 3.  102       0",
                                                     " 4.   02       2",
                                                     "Anzahl der Tipreihen : 12 ",
                                                     "Gekürzt              : 5  ",
                                                     "Gewinne der Klasse 1 : 1  ",
                                                     "Gewinne der Klasse 2 : 0  ",
                                                     "Gewinne der Klasse 3 : 4  ",
                                                     "Gewinne der Klasse 4 : 0  ",
                                                 }));
    EXPECT_EQ(f.Windows(), 1);
}

// Quotas for classes 1, 3 and 4 (class 2 blank), German and with a decimal point: the
// results add what the wins pay, the stake of the five rows and the balance.
TEST(DetermineWinners, QuotasTypedGiveTheWinningsTheStakeAndTheBalance) {
    ReducedSystemFixture f;
    f.Reduced(kFourMatches, kFiveRows);
    f.state.stakeCents = 120;
    const std::uint16_t tab = keys::kTab;
    f.StartScripted(
        {{kOne, kTwo, kZero, kTwo, tab, '1', '2', '.', '3', '4', '5', ',', '6',
          '0',  tab,  tab,   '1',  '7', '.', '2', '5', tab, '3', ',', '1', keys::kEnter},
         {keys::kEnter}});
    DetermineWinners(f.Context());

    ASSERT_EQ(f.screens.size(), 2u);
    EXPECT_EQ(f.engine.requests.at(0).winningRow, "1202");
    // 78 x 21 from column 0 and row 2 of the screen.
    EXPECT_EQ(Area(f.screens[1], 2, 1, 0, 78)[0],
              "╔═[■]═════════════════════════ GEWINNERGEBNISSE ═════════════════════════════╗");
    EXPECT_EQ(Area(f.screens[1], 10, 4, 5, 16), (std::vector<std::string>{
                                                    " 1.  10        1",
                                                    " 2.    2       2",
                                                    " 3.  102       0",
                                                    " 4.   02       2",
                                                }));
    EXPECT_EQ(Area(f.screens[1], 5, 13, 32, 46),
              (std::vector<std::string>{
                  "Anzahl der Tipreihen : 12                    ║",
                  "Gekürzt              : 5                     ║",
                  "                                             ║",
                  "                                             ║",
                  "Gewinne der Klasse 1 : 1       12.345,60 EUR ║",
                  "Gewinne der Klasse 2 : 0                     ║",
                  "Gewinne der Klasse 3 : 4           69,00 EUR ║",
                  "Gewinne der Klasse 4 : 0            0,00 EUR ║",
                  "                                             ║",
                  "Gewinnsumme                    12.414,60 EUR ║",
                  "Einsatz für 5 Reihen                6,00 EUR ║",
                  "Bilanz                         12.408,60 EUR ║",
                  "                                             ║",
              }));
    EXPECT_EQ(f.Windows(), 1);
}

TEST(DetermineWinners, AQuotaThatIsNoAmountIsRefusedNamingItsClass) {
    ReducedSystemFixture f;
    f.Reduced(kFourMatches, kFiveRows);
    const std::uint16_t tab = keys::kTab;
    // Refused, the box closed, the quota mended in its field, where the focus is.
    f.StartScripted({{tab, '5', tab, 'x', 'y', keys::kEnter},
                     {keys::kEnter},
                     {keys::kEnd, keys::kBackspace, keys::kBackspace, '2', keys::kEnter},
                     {keys::kEnter}});
    DetermineWinners(f.Context());

    ASSERT_EQ(f.screens.size(), 4u);
    EXPECT_EQ(ShownMessage(f.screens[1]),
              "Error\n Quote der Klasse 2: kein Betrag\n        Beispiel: 1.234,50");
    EXPECT_EQ(f.speaker.log.size(), 5u);
    // Shown again as typed.
    EXPECT_EQ(Title(f.screens[2], 2), "GEWINNERMITTLUNG");
    EXPECT_EQ(Area(f.screens[2], 13, 2, 49, 3), (std::vector<std::string>{"5  ", "xy "}));
    ASSERT_EQ(f.engine.requests.size(), 1u);
    // Against the preset row 1210: one row in class 2, at 2,00 EUR.
    EXPECT_EQ(Area(f.screens[3], 10, 1, 32, 44)[0], "Gewinne der Klasse 2 : 1            2,00 EUR");
}

TEST(DetermineWinners, TheMatchListStandsInTheMiddleOfTheDialog) {
    struct Case {
        int matches;
        int firstRow;  // on the screen: the dialog's line 2 for 13 matches, 8 for one
    };
    // The list has room for 13 matches from screen row 6 on, and a shorter one moves down by half
    // of the unused lines, rounded down: 6 + (13 - 1) / 2 = 12 and 6 + (13 - 4) / 2 = 10.
    for (const Case& c : std::initializer_list<Case>{{13, 6}, {1, 12}, {4, 10}}) {
        ReducedSystemFixture f;
        std::vector<std::string> columns(static_cast<std::size_t>(c.matches), "1 2");
        // The first match differs from the others, so a list starting one row off cannot pass. A
        // single match is also the last one, hence the two expected endings below.
        columns[0] = "1  ";
        f.Reduced({}, {1});
        f.state.system.matchCount = static_cast<std::uint16_t>(c.matches);
        for (int m = 0; m < c.matches; ++m)
            f.state.system.coverage[m] = {columns[m][0], columns[m][1], columns[m][2]};
        f.StartScripted({{keys::kEsc}});
        DetermineWinners(f.Context());
        ASSERT_EQ(f.screens.size(), 1u);
        const Screen& screen = f.screens[0];
        EXPECT_EQ(Area(screen, c.firstRow - 1, 1, 14, 8)[0].find_first_not_of(' '),
                  std::string::npos);
        EXPECT_EQ(Area(screen, c.firstRow, 1, 14, 8)[0], " 1.  1  ");
        EXPECT_EQ(Area(screen, c.firstRow + c.matches - 1, 1, 14, 8)[0],
                  (c.matches < 10 ? " " : "") + std::to_string(c.matches) +
                      (c.matches > 1 ? ".  1 2" : ".  1  "));
        EXPECT_EQ(Area(screen, c.firstRow + c.matches, 1, 14, 8)[0].find_first_not_of(' '),
                  std::string::npos);
    }
}

TEST(DetermineWinners, ThePresetBlankGivesTheFirstCoveredOutcomes) {
    ReducedSystemFixture f;
    f.Reduced(kFourMatches, kFiveRows);
    f.StartScripted({{keys::kEnter}, {keys::kEnter}});
    DetermineWinners(f.Context());
    ASSERT_EQ(f.engine.requests.size(), 1u);
    EXPECT_EQ(f.engine.requests[0].winningRow, "1210");
    ASSERT_EQ(f.screens.size(), 2u);
    EXPECT_EQ(Title(f.screens[1], 4), "GEWINNERGEBNISSE");
    // Against 1210: the kept rows 1210, 1202, 1220, 0212 and 0222 have 0, 2, 1, 2 and 3 wrong.
    EXPECT_EQ(f.state.lastResult.winnerCounts, (std::array<std::uint16_t, 4>{1, 1, 2, 1}));
}

TEST(DetermineWinners, ABlankKeptFromThePresetIsRefusedAndShownMarked) {
    ReducedSystemFixture f;
    f.Reduced(kFourMatches, kFiveRows);
    // " 1", then Enter closes the error box.
    f.StartScripted({{keys::kEnd, kOne, keys::kEnter}, {keys::kEnter}, {keys::kEsc}});
    DetermineWinners(f.Context());

    ASSERT_EQ(f.screens.size(), 3u);
    EXPECT_EQ(ShownMessage(f.screens[1]), "Error\n         Eingabefehler !");
    EXPECT_EQ(f.speaker.log,
              (std::vector<std::string>{"on 1000", "wait 10", "on 500", "wait 10", "off"}));
    // Completed from the entry, the blank marked.
    EXPECT_EQ(Title(f.screens[2], 2), "GEWINNERMITTLUNG");
    EXPECT_EQ(Area(f.screens[2], 10, 1, 38, 17)[0], "-110             ");
    EXPECT_TRUE(f.engine.requests.empty());
}

TEST(DetermineWinners, CancellingTouchesNothing) {
    ReducedSystemFixture f;
    f.Reduced(kFourMatches, kFiveRows);
    testing_support::WriteBytes(f.state.paths.winners, Words({7, 8, 9, 6}));
    f.state.lastResult.winnerCounts = {7, 8, 9, 6};
    f.Start();
    f.Keys({kOne, kTwo, keys::kEsc});
    DetermineWinners(f.Context());
    EXPECT_TRUE(f.engine.requests.empty());
    EXPECT_EQ(testing_support::ReadBytes(f.state.paths.winners), Words({7, 8, 9, 6}));
    EXPECT_FALSE(std::filesystem::exists(f.state.files.MakeProgramPath("VELTS.BMS")));
    EXPECT_EQ(f.state.lastResult.winnerCounts, (std::array<std::uint16_t, 4>{7, 8, 9, 6}));
    EXPECT_EQ(f.Windows(), 1);
}

TEST(DetermineWinners, RefusedWithoutAResult) {
    ReducedSystemFixture f;
    f.Reduced(kFourMatches, kFiveRows);
    // With valid cleared the command stops ahead of the dialog: the single screen is the error
    // box, and the engine gets no request.
    f.state.lastResult.valid = false;
    f.StartScripted({{keys::kEnter}});
    DetermineWinners(f.Context());
    ASSERT_EQ(f.screens.size(), 1u);
    EXPECT_EQ(ShownMessage(f.screens[0]),
              Box("Error", "Gewinnermittlung nicht möglich. Bitte neue Kürzung durchführen !"));
    EXPECT_EQ(f.speaker.log.size(), 5u);
    EXPECT_TRUE(f.engine.requests.empty());
}

TEST(DetermineWinners, ADrawCharacterChangedSinceTheReductionStillMatches) {
    ReducedSystemFixture f;
    f.Reduced(kFourMatches, kFiveRows);  // reduced with "0"
    f.state.system.drawCharacter = 'X';  // then changed, with the entry
    for (auto& columns : f.state.system.coverage)
        if (columns[1] == '0') columns[1] = 'X';
    f.StartScripted({{kOne, kTwo, kZero, kTwo, keys::kEnter}, {keys::kEnter}});
    DetermineWinners(f.Context());
    ASSERT_EQ(f.engine.requests.size(), 1u);
    EXPECT_EQ(f.engine.requests[0].winningRow, "12X2");
    EXPECT_EQ(testing_support::ReadBytes(f.state.paths.winners),
              std::string("\x01\x00\x00\x00\x04\x00\x00\x00", 8));
    ASSERT_EQ(f.screens.size(), 2u);
    EXPECT_EQ(Area(f.screens[1], 10, 4, 10, 16), (std::vector<std::string>{
                                                     " 1.  1X        1",
                                                     " 2.    2       2",
                                                     " 3.  1X2       X",
                                                     " 4.   X2       2",
                                                 }));
}

// After a restart the entry can be another system than the result's: VELTS.EST holds the
// entry of a later run that was cut short. The row is for the result's matches, and the
// dialogs list those.
TEST(DetermineWinners, TheRowIsForTheSystemOfTheResultNotTheEntry) {
    ReducedSystemFixture f;
    f.Reduced(kFourMatches, kFiveRows);
    f.state.system.matchCount = 5;
    f.state.system.coverage[3] = {'1', '0', '2'};
    f.state.system.coverage[4] = {'1', '0', '2'};
    program::CountFullSystemRows(f.state);  // as the start counts them, 36
    f.StartScripted({{kOne, kTwo, kZero, kTwo, keys::kEnter}, {keys::kEnter}});
    DetermineWinners(f.Context());
    ASSERT_EQ(f.engine.requests.size(), 1u);
    EXPECT_EQ(f.engine.requests[0].winningRow, "1202");
    ASSERT_EQ(f.screens.size(), 2u);
    EXPECT_EQ(Area(f.screens[0], 5, 1, 31, 28)[0], "Anzahl der Tipreihen : 12   ");
    EXPECT_EQ(
        Area(f.screens[0], 10, 5, 14, 8),
        (std::vector<std::string>{" 1.  10 ", " 2.    2", " 3.  102", " 4.   02", "        "}));
    EXPECT_EQ(ResultsShown(f.screens[1], 10, 5), (std::vector<std::string>{
                                                     " 1.  10        1",
                                                     " 2.    2       2",
                                                     " 3.  102       0",
                                                     " 4.   02       2",
                                                     "                ",
                                                     "Anzahl der Tipreihen : 12 ",
                                                     "Gekürzt              : 5  ",
                                                     "Gewinne der Klasse 1 : 1  ",
                                                     "Gewinne der Klasse 2 : 0  ",
                                                     "Gewinne der Klasse 3 : 4  ",
                                                     "Gewinne der Klasse 4 : 0  ",
                                                 }));
}

TEST(DetermineWinners, AnEngineFailureIsShownInsteadOfTheResults) {
    ReducedSystemFixture f;
    f.Reduced(kFourMatches, kFiveRows);
    // The engine needs the row numbers for its comparison, so removing them after the setup makes
    // the run fail on opening the file. The second Enter closes the box shown in place of the
    // results.
    std::filesystem::remove(f.state.paths.rowNumbers);
    f.StartScripted({{keys::kEnter}, {keys::kEnter}});
    DetermineWinners(f.Context());
    ASSERT_EQ(f.screens.size(), 2u);
    EXPECT_EQ(ShownMessage(f.screens[1]),
              Box("Information", "Fehler beim öffnen von " + f.state.paths.rowNumbers));
    EXPECT_FALSE(std::filesystem::exists(f.state.paths.winners));
    EXPECT_EQ(f.Windows(), 1);
}

TEST(ShowWinnerResults, AWinnerFileThatCannotBeReadLeavesTheCountersItDoesNotReach) {
    struct Case {
        bool exists;
        std::string bytes;
        std::string message;
        std::string firstCount;
    };
    for (const Case& c : std::initializer_list<Case>{
             {false, "", "Fehler beim öffnen der Datei ", "7"},
             {true, std::string("\x03\x00\x05", 3), "Lesefehler !  ", "3"},
             // The three words a file of classes 1 to 3 held: class 4 is not reached.
             {true, Words({3, 8, 9}), "Lesefehler !  ", "3"},
         }) {
        ReducedSystemFixture f;
        f.Reduced(kFourMatches, kFiveRows);
        if (c.exists) testing_support::WriteBytes(f.state.paths.winners, c.bytes);
        f.state.lastResult.winnerCounts = {7, 8, 9, 6};
        f.StartScripted({{keys::kEnter}, {keys::kEnter}});
        ShowWinnerResults(f.app->CommandContext(), "1202");
        ASSERT_EQ(f.screens.size(), 2u);
        EXPECT_EQ(ShownMessage(f.screens[0]), Box("Error", c.message + f.state.paths.winners));
        EXPECT_EQ(Area(f.screens[1], 11, 4, 37, 24),
                  (std::vector<std::string>{"Gewinne der Klasse 1 : " + c.firstCount,
                                            "Gewinne der Klasse 2 : 8", "Gewinne der Klasse 3 : 9",
                                            "Gewinne der Klasse 4 : 6"}));
    }
}

// Class c (c - 1 wrong) is shown where the system has at least c - 1 matches.
TEST(ShowWinnerResults, OnlyTheClassesTheSystemCanHave) {
    struct Case {
        std::initializer_list<std::string_view> system;
        std::string row;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{"102"}, "1", {"Gewinne der Klasse 1 : 1", "Gewinne der Klasse 2 : 2", "", ""}},
        {{"102", "1  "},
         "11",
         {"Gewinne der Klasse 1 : 1", "Gewinne der Klasse 2 : 2", "Gewinne der Klasse 3 : 3", ""}},
        {{"102", "1  ", "  2"},
         "112",
         {"Gewinne der Klasse 1 : 1", "Gewinne der Klasse 2 : 2", "Gewinne der Klasse 3 : 3",
          "Gewinne der Klasse 4 : 4"}},
    };
    for (const Case& c : cases) {
        ReducedSystemFixture f;
        f.Reduced(c.system, {1});
        testing_support::WriteBytes(f.state.paths.winners, Words({1, 2, 3, 4}));
        f.StartScripted({{keys::kEnter}});
        ShowWinnerResults(f.app->CommandContext(), c.row);
        ASSERT_EQ(f.screens.size(), 1u);
        std::vector<std::string> shown = Area(f.screens[0], 11, 4, 37, 24);
        for (std::string& line : shown) line.erase(line.find_last_not_of(' ') + 1);
        EXPECT_EQ(shown, c.shown) << c.row;
    }
}

}  // namespace
}  // namespace results
