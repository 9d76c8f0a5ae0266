/*
 * Runs SaveReductionResult on small systems and compares the files it leaves with text written out
 * by hand. A RunFixture takes the matches, then the kept rows, and owns the folder that receives
 * the report VELTS.BLD, the row numbers VELTS.TRD and the message. The first tests fix the layout:
 * an eight-line header, then blocks of up to 15 rows with one column per row and one line per
 * match. The last two make the save fail and check that the files of an earlier result survive
 * together.
 */
#include "engine/output/reduction_result.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/os/cp437.h"
#include "support/disk_full.h"
#include "support/engine_messages.h"
#include "support/no_regular_file.h"
#include "support/run_fixture.h"

using testing_support::RowFile;
using testing_support::RunFixture;
using testing_support::SuccessMessage;
using testing_support::TextFileLines;
using enum engine::ReductionMethod;

namespace {

// An empty line stays as an empty string, so an index is a line position in the report. Text after
// the last CR LF is not returned: an unterminated final line would show as one line too few.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

}  // namespace

// Seven two-way matches span 2^7 = 128 rows, enough for the 123 kept ones. The expected lines are
// UTF-8 and are converted before the comparison, since the report holds ü as a single CP437 byte.
TEST(ReportWriter, MethodLineForEveryMethod) {
    struct Case {
        engine::ReductionMethod method;
        // Each count is printed two characters wide and -1 as two blanks: {-1, 0, 13} gives (  ,
        // 0,13), so 0 and -1 stay distinct.
        engine::PermutationCounts counts;
        std::int16_t basicTipClass;
        std::uint16_t kept;
        const char* line;
    };
    for (const Case& c : std::initializer_list<Case>{
             {kMinus1Fast, {}, 0, 123, R"(               Gekürzt  ( MINUS1,  "S" )  : 123)"},
             {kMinus1Maximum, {}, 0, 123, R"(               Gekürzt  ( MINUS1,  "M" )  : 123)"},
             {kMinus2, {}, 0, 123, "               Gekürzt  ( MINUS2 )        : 123"},
             {kPermutation,
              {5, -1, 2},
              0,
              123,
              "               Gekürzt  ( Permutation )   : 123     ( 5,  , 2)"},
             {kPermutation,
              {-1, 0, 13},
              0,
              7,
              "               Gekürzt  ( Permutation )   : 7     (  , 0,13)"},
             {kBasicTip,
              {},
              3,
              123,
              "               Gekürzt  ( Grundtip )      : 123     ( Klasse 3 )"},
             {kBasicTip,
              {},
              2,
              40,
              "               Gekürzt  ( Grundtip )      : 40     ( Klasse 2 )"},
         }) {
        RunFixture f;
        f.System({"1 2", "1 2", "1 2", "1 2", "1 2", "1 2", "1 2"}, c.method);
        f.parameters = {c.counts, c.basicTipClass};
        f.KeepFirst(c.kept);
        engine::SaveReductionResult(f.run, f.Reduced());
        std::vector<std::string> lines = SplitLines(f.folder.Read("VELTS.BLD"));
        ASSERT_GT(lines.size(), 5u);
        EXPECT_EQ(lines[5], cp437::FromUtf8(c.line));
    }
}

// The total in the header is the product of the outcomes per match: {"10 ", "102"} gives 2 * 3 = 6
// rows and is shown as (1, 1), one two-way and one three-way match. Three single outcomes give 1
// row and (0, 0).
TEST(ReportWriter, WholeReportsOfSmallResults) {
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> matches;
        engine::ReductionMethod method;
        char drawCharacter;
        engine::PermutationCounts counts;
        // Row numbers count from 1. An empty list is a valid result: the report ends after its
        // header, and the row file is still written with a count of 0.
        std::vector<std::uint16_t> kept;
        std::string report;
    };
    const Case cases[] = {
        {"no kept row: the header alone",
         {"10 ", "102"},
         kPermutation,
         '0',
         {2, -1, -1},
         {},
         TextFileLines({
             "",
             "               Mehrwegsystem              : (1, 1)",
             "",
             "               Gesamtanzahl der Tipreihen : 6",
             "",
             "               Gekürzt  ( Permutation )   : 0     ( 2,  ,  )",
             "",
             "",
         })},
        {"single outcomes: the one row",
         {"1  ", " X ", "  2"},
         kMinus1Fast,
         'X',
         {},
         {1},
         TextFileLines({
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
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFixture f;
        f.System(c.matches, c.method, c.drawCharacter);
        f.parameters.permutationCounts = c.counts;
        f.Keep(c.kept);
        engine::SaveReductionResult(f.run, f.Reduced());
        EXPECT_EQ(f.folder.Read("VELTS.BLD"), c.report);
        EXPECT_EQ(f.folder.Read("VELTS.TRD"), RowFile(c.kept));
        EXPECT_EQ(f.folder.Message(), SuccessMessage(c.kept.size()));
    }
}

// Four two-way matches give 16 rows in which the last match changes fastest. Row 6, counted from
// zero, is 5 = 0101 in binary; with 0 for the first outcome, the sixth column reads 1, 0, 1, 0
// downwards. Row 16 is 1111, so the second block shows the second outcome throughout.
TEST(ReportWriter, FifteenRowsFillOneBlockAndTheSixteenthStartsAnother) {
    const std::string firstBlock = TextFileLines({
        "           1   2   3   4   5   6   7   8   9  10  11  12  13  14  15",
        "",
        "      1.   1   1   1   1   1   1   1   1   0   0   0   0   0   0   0",
        "      2.   1   1   1   1   0   0   0   0   1   1   1   1   0   0   0",
        "      3.   1   1   0   0   1   1   0   0   1   1   0   0   1   1   0",
        "      4.   1   0   1   0   1   0   1   0   1   0   1   0   1   0   1",
        "",
        "",
    });
    const std::string secondBlock = TextFileLines({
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
        engine::SaveReductionResult(f.run, f.Reduced());
        std::string header = TextFileLines({
            "",
            "               Mehrwegsystem              : (4, 0)",
            "",
            "               Gesamtanzahl der Tipreihen : 16",
            "",
            R"(               Gekürzt  ( MINUS1,  "S" )  : )",
            "",
            "",
        });
        // The kept count is the one part of the header that differs between the two runs. The
        // search hits the method line because nothing follows its colon; adding 3 steps over the
        // blank, colon and blank, so the number lands before the line end.
        header.insert(header.find(" : \r\n\r\n\r\n") + 3, std::to_string(kept));
        EXPECT_EQ(f.folder.Read("VELTS.BLD"),
                  header + firstBlock + (kept == 16 ? secondBlock : ""));
        EXPECT_EQ(f.folder.Message(), SuccessMessage(kept));
    }
}

// 31 rows make blocks of 15, 15 and 1. A block takes 9 lines here: the numbers, an empty line,
// five matches and two empty lines. After the 8 header lines the second block starts at index 17
// and the third at 26. Row 31 is 30 = 11110 in binary, hence 2, 2, 2, 2, 1.
TEST(ReportWriter, RunningNumbersContinueAcrossBlocks) {
    RunFixture f;
    f.System({"1 2", "1 2", "1 2", "1 2", "1 2"});
    f.KeepFirst(31);
    engine::SaveReductionResult(f.run, f.Reduced());
    std::vector<std::string> lines = SplitLines(f.folder.Read("VELTS.BLD"));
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

// A folder in the report's place stops the open, a full disk stops the write. Either way the row
// file must still hold row 3 and not the new rows 1 and 6, or it would no longer belong to the
// earlier report.
TEST(ReportWriter, AReportThatCannotBeWrittenLeavesTheEarlierResultAlone) {
    constexpr std::size_t kRoom = 100;  // enough for the message, not for the report
    for (bool asDirectory : {true, false}) {
        RunFixture f;
        if (asDirectory)
            ASSERT_TRUE(testing_support::PutInPlace(testing_support::NoRegularFile::kFolder,
                                                    f.folder.File("VELTS.BLD")));
        else
            f.folder.Write("VELTS.BLD", "earlier report\r\n");
        f.folder.Write("VELTS.TRD", RowFile({3}));
        f.System({"10 ", "102"});
        f.Keep({1, 6});
        {
            // The inner scope ends the limit before the files are read back.
            std::optional<testing_support::DiskFull> disk;
            if (!asDirectory) disk.emplace(kRoom);  // the report needs more room than this
            engine::SaveReductionResult(f.run, f.Reduced());
        }
        EXPECT_TRUE(f.run.Stopped());
        EXPECT_EQ(f.folder.Read("VELTS.TRD"), RowFile({3}));
        EXPECT_EQ(f.folder.Message(),
                  asDirectory ? testing_support::OpenFailed(f.folder.File("VELTS.BLD"))
                              : testing_support::WriteFailed(f.folder.File("VELTS.BLD")));
        if (!asDirectory) {
            EXPECT_EQ(f.folder.Read("VELTS.BLD"), "earlier report\r\n");
        }
        // VELTS.BLD, VELTS.TRD and VELTS.BMS: nothing of the cut-short write beside them.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.folder.dir.Path()), {}), 3);
    }
}

// Beyond the reserve this heap has 34 bytes: 2 * 2, the size of the two kept row numbers, and 30
// more, too few for the save. It must fail before it replaces either file.
TEST(ReportWriter, NoRoomForTheBlockLeavesTheEarlierResult) {
    RunFixture f(engine::kMemoryReserve + 2 * 2 + 30);
    f.folder.Write("VELTS.BLD", "earlier report\r\n");
    f.folder.Write("VELTS.TRD", RowFile({3}));
    f.System({"10 ", "102", "10 ", "10 "});
    f.Keep({1, 6});
    engine::SaveReductionResult(f.run, f.Reduced());
    EXPECT_EQ(f.folder.Read("VELTS.BLD"), "earlier report\r\n");
    EXPECT_EQ(f.folder.Read("VELTS.TRD"), RowFile({3}));
    EXPECT_EQ(f.folder.Message(), testing_support::kOutOfMemoryMessage);
}
