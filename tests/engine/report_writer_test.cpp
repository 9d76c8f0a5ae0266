/*
 * Checks the text report, the row number file and the closing message that engine::WriteReport
 * produces from a run set up by hand. Each test describes the matches through System, chooses the
 * kept rows, calls WriteReport and reads the files back from the fixture's folder. The report
 * comes first and the row file second, so a report that fails must leave an older row file as it
 * was. Expected texts are written in UTF-8 and converted, because the engine writes code page 437.
 */
#include "engine/report_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/os/cp437.h"
#include "support/disk_full.h"
#include "support/run_fixture.h"

using testing_support::RunFixture;
using testing_support::Words;

namespace {

// Lines written in UTF-8, each ended by CR LF, as code page 437 bytes.
std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) (text += line) += "\r\n";
    return cp437::FromUtf8(text);
}

// Only text closed by CR LF counts as a line: a remainder after the last pair is dropped, and a
// blank line stays as an empty string. "a\r\n\r\nb" gives "a" and "".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

const std::string kSuccess = cp437::FromUtf8("Kürzung fehlerfrei durchgeführt.");
const std::string kOpenFailed = cp437::FromUtf8("Fehler beim öffnen von ");

}  // namespace

TEST(ReportWriter, MethodLineForEveryMethod) {
    // For methods 1 to 3 the settings they do not use are zero rather than -1, so a count list
    // printed for the wrong method would show up in the line.
    struct Case {
        std::uint16_t method;
        std::array<std::int16_t, 3> counts;
        std::int16_t basicTipClass;
        std::uint16_t kept;
        const char* line;
    };
    for (const Case& c : std::initializer_list<Case>{
             {1, {}, 0, 123, R"(               Gekürzt  ( MINUS1,  "S" )  : 123)"},
             {2, {}, 0, 123, R"(               Gekürzt  ( MINUS1,  "M" )  : 123)"},
             {3, {}, 0, 123, "               Gekürzt  ( MINUS2 )        : 123"},
             {4,
              {5, -1, 2},
              0,
              123,
              "               Gekürzt  ( Permutation )   : 123     ( 5,  , 2)"},
             {4, {-1, 0, 13}, 0, 7, "               Gekürzt  ( Permutation )   : 7     (  , 0,13)"},
             {5, {}, 3, 123, "               Gekürzt  ( Grundtip )      : 123     ( Klasse 3 )"},
             {5, {}, 2, 40, "               Gekürzt  ( Grundtip )      : 40     ( Klasse 2 )"},
         }) {
        RunFixture f;
        // Seven two-way matches make 2^7 = 128 rows, enough for the largest kept count of 123.
        f.System({"1 2", "1 2", "1 2", "1 2", "1 2", "1 2", "1 2"}, c.method);
        // Each count takes two characters, with -1 printed as blanks: {5, -1, 2} becomes "( 5,  ,
        // 2)", and 13 fills its place.
        f.run.permutationCounts = c.counts;
        f.run.basicTipClass = c.basicTipClass;
        f.KeepFirst(c.kept);
        engine::WriteReport(f.run);
        std::vector<std::string> lines = SplitLines(f.folder.Read("VELTS.BLD"));
        ASSERT_GT(lines.size(), 5u);
        // Index 5 is the method line: three blank lines, the system line and the total line stand
        // before it.
        EXPECT_EQ(lines[5], cp437::FromUtf8(c.line));
    }
}

TEST(ReportWriter, NoKeptRowGivesTheHeaderAloneAndACountOfZero) {
    RunFixture f;
    // One two-way and one three-way match: 2 * 3 = 6 rows, shown as (1, 1).
    f.System({"10 ", "102"}, 4);
    f.run.permutationCounts = {2, -1, -1};
    f.Keep({});
    engine::WriteReport(f.run);

    EXPECT_EQ(f.folder.Read("VELTS.BLD"),
              Lines({
                  "",
                  "               Mehrwegsystem              : (1, 1)",
                  "",
                  "               Gesamtanzahl der Tipreihen : 6",
                  "",
                  "               Gekürzt  ( Permutation )   : 0     ( 2,  ,  )",
                  "",
                  "",
              }));
    // Keeping nothing is a valid result: the row file is still written, with the single word 0,
    // and the message reports success.
    EXPECT_EQ(f.folder.Read("VELTS.TRD"), Words({0}));
    EXPECT_EQ(f.folder.Message(), "     0" + kSuccess);
}

TEST(ReportWriter, FifteenRowsFillOneBlockAndTheSixteenthStartsAnother) {
    // The last match changes fastest. Column 6 reads 1 0 1 0 from top to bottom: its index 5 is
    // 0101 in binary, where a 0 bit stands for outcome 1 and a 1 bit for outcome 0.
    const std::string firstBlock = Lines({
        "           1   2   3   4   5   6   7   8   9  10  11  12  13  14  15",
        "",
        "      1.   1   1   1   1   1   1   1   1   0   0   0   0   0   0   0",
        "      2.   1   1   1   1   0   0   0   0   1   1   1   1   0   0   0",
        "      3.   1   1   0   0   1   1   0   0   1   1   0   0   1   1   0",
        "      4.   1   0   1   0   1   0   1   0   1   0   1   0   1   0   1",
        "",
        "",
    });
    const std::string secondBlock = Lines({
        "          16",
        "",
        "      1.   0",
        "      2.   0",
        "      3.   0",
        "      4.   0",
        "",
        "",
    });
    for (std::uint16_t kept : {std::uint16_t{15}, std::uint16_t{16}}) {
        RunFixture f;
        f.System({"10 ", "10 ", "10 ", "10 "});
        f.KeepFirst(kept);
        engine::WriteReport(f.run);
        std::string header = Lines({
            "",
            "               Mehrwegsystem              : (4, 0)",
            "",
            "               Gesamtanzahl der Tipreihen : 16",
            "",
            R"(               Gekürzt  ( MINUS1,  "S" )  : )",
            "",
            "",
        });
        // The template ends its method line at the colon, the one place where " : " is directly
        // followed by three line ends; the offset 3 puts the count behind that text.
        header.insert(header.find(" : \r\n\r\n\r\n") + 3, std::to_string(kept));
        EXPECT_EQ(f.folder.Read("VELTS.BLD"),
                  header + firstBlock + (kept == 16 ? secondBlock : ""));
        EXPECT_EQ(f.folder.Message(), "    " + std::to_string(kept) + kSuccess);
    }
}

TEST(ReportWriter, RunningNumbersContinueAcrossBlocks) {
    RunFixture f;
    f.System({"1 2", "1 2", "1 2", "1 2", "1 2"});
    f.KeepFirst(31);
    engine::WriteReport(f.run);
    std::vector<std::string> lines = SplitLines(f.folder.Read("VELTS.BLD"));
    // Eight header lines and three blocks of nine: column numbers, a blank, five matches, two
    // blanks. Blocks therefore begin at 8, 17 and 26, and the last one holds row 31 alone.
    ASSERT_EQ(lines.size(), 8u + 3 * 9);
    EXPECT_EQ(lines[17], "          16  17  18  19  20  21  22  23  24  25  26  27  28  29  30");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 26, lines.end()), (std::vector<std::string>{
                                                                             "          31",
                                                                             "",
                                                                             "      1.   2",
                                                                             "      2.   2",
                                                                             "      3.   2",
                                                                             "      4.   2",
                                                                             "      5.   1",
                                                                             "",
                                                                             "",
                                                                         }));
}

TEST(ReportWriter, ASystemOfSingleOutcomesShowsItsOneRow) {
    RunFixture f;
    // One outcome per match leaves a single row and no multiple choice, hence (0, 0). The X in the
    // grid has to come out as X in the report.
    f.System({"1  ", " X ", "  2"}, 1, 'X');
    f.Keep({1});
    engine::WriteReport(f.run);
    EXPECT_EQ(f.folder.Read("VELTS.BLD"), Lines({
                                              "",
                                              "               Mehrwegsystem              : (0, 0)",
                                              "",
                                              "               Gesamtanzahl der Tipreihen : 1",
                                              "",
                                              R"(               Gekürzt  ( MINUS1,  "S" )  : 1)",
                                              "",
                                              "",
                                              "           1",
                                              "",
                                              "      1.   1",
                                              "      2.   X",
                                              "      3.   2",
                                              "",
                                              "",
                                          }));
    EXPECT_EQ(f.folder.Message(), "     1" + kSuccess);
}

TEST(ReportWriter, AReportThatCannotBeWrittenLeavesTheRowFileAlone) {
    constexpr std::size_t kRoom = 100;  // enough for the message, not for the report
    // A directory in the report's place makes the opening fail, a full disk the writing.
    for (bool asDirectory : {true, false}) {
        RunFixture f;
        if (asDirectory) std::filesystem::create_directory(f.folder.File("VELTS.BLD"));
        f.folder.Write("VELTS.TRD", Words({1, 3}));
        f.System({"10 ", "102"});
        f.Keep({1, 6});
        {
            // The limit must hold during WriteReport and be lifted before the checks; the optional
            // lets just one of the two cases set it up.
            std::optional<testing_support::DiskFull> disk;
            if (!asDirectory) disk.emplace(kRoom);  // the report needs more room than this
            engine::WriteReport(f.run);
        }
        EXPECT_TRUE(f.run.Stopped());
        EXPECT_EQ(f.folder.Read("VELTS.TRD"), Words({1, 3}));
        EXPECT_EQ(f.folder.Message(),
                  (asDirectory ? kOpenFailed : "Schreibfehler. ") + f.folder.File("VELTS.BLD"));
        if (!asDirectory) {
            EXPECT_EQ(f.folder.Read("VELTS.BLD").size(), kRoom);
        }
    }
}

TEST(ReportWriter, NoRoomForTheBlockLeavesTheHeaderOnly) {
    // Beyond the reserve there are 4 bytes for the two kept 16-bit row numbers and 30 more, too
    // few for a block of four matches.
    RunFixture f(engine::kMemoryReserve + 2 * 2 + 30);
    f.folder.Write("VELTS.TRD", Words({1, 3}));
    f.System({"10 ", "102", "10 ", "10 "});
    f.Keep({1, 6});
    engine::WriteReport(f.run);
    // The header is already written when the memory for the block runs out, so its eight lines
    // remain.
    EXPECT_EQ(SplitLines(f.folder.Read("VELTS.BLD")).size(), 8u);
    EXPECT_EQ(f.folder.Read("VELTS.TRD"), Words({1, 3}));
    EXPECT_EQ(f.folder.Message(),
              cp437::FromUtf8("Für das gewählte Mehrwegsystem ist der Speicher zu klein !"));
}
