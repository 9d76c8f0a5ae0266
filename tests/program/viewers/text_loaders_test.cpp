/*
 * Runs the report and help loaders on real files in a temporary folder and compares the line
 * tables, the heap budget and the files afterwards. A load charges the budget for the text it
 * keeps and the matching Free call gives that back, so the tests measure FreeTotal around both.
 * The two loaders differ on purpose: a report that is cut short gets a notice appended, while help
 * is cut silently but records its longest width. The last test covers the failures that end the
 * process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/cp437.h"
#include "program/state/program_state.h"
#include "program/viewers/help_loader.h"
#include "program/viewers/report_loader.h"
#include "support/console_on_stderr.h"
#include "support/no_regular_file.h"
#include "support/temp_dir.h"

namespace program {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Lines "Zeile 1" to "Zeile n", each ended by CR LF.
std::string NumberedLines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
    return text;
}

// Copies the lines out, so the rows can still be compared after the table is freed or reloaded.
std::vector<std::string> Rows(const LineTable& table) {
    std::vector<std::string> rows;
    for (int n = 0; n < table.Count(); ++n) rows.emplace_back(table.Line(n));
    return rows;
}

// The five rows appended to a report that was cut, in code page 437. Some literals are split after
// \x94 because a following c or f would be read as another hex digit of the escape.
const std::vector<std::string> kNotice = {
    " ",
    "     Die Datei ist zu gro\xE1 !",
    "     Wenn Sie die Ergebnisse vollst\x84ndig lesen m\x94"
    "chten, beenden Sie das",
    "     Programm und \x94"
    "ffnen Sie die Datei VELTS.BLD von Hand.",
    " ",
};

// Every test gets its own folder and a fresh budget. dir_ must stay declared before state_, whose
// paths are built from it.
class TextLoaders : public testing::Test {
protected:
    // Leaves the given number of bytes of the heap budget free.
    void LeaveFree(std::size_t bytes) { state_.heap.Charge(state_.heap.FreeTotal() - bytes); }

    TempDir dir_;
    ProgramState state_{os::ProgramFiles(dir_.Path())};
};

TEST_F(TextLoaders, ReportIsCutAtAThousandLinesOrLowMemoryWithTheNotice) {
    struct Case {
        const char* what;
        std::string file;
        std::size_t free;  // 0: the whole budget
        std::vector<std::string> firstRows;
        int rows;
        bool notice;
    };
    const Case cases[] = {
        {"a thousand lines", NumberedLines(1000), 0, {"Zeile 1", "Zeile 2"}, 1000, false},
        {"a thousand and one", NumberedLines(1001), 0, {"Zeile 1"}, 1005, true},
        {"a thousand and Ctrl-Z", NumberedLines(1000) + "\x1A" + "mehr\r\n", 0, {}, 1000, false},
        {"no line ending at the end", "eins\r\nzwei", 0, {"eins", "zwei"}, 2, false},
        {"empty", "", 0, {}, 0, false},
        {"empty lines", "a\r\n\r\n\nb\r\n", 0, {"a", "", "", "b"}, 4, false},
        {"LF alone and a lone CR", "a\nb\rc\n", 0, {"a", "b\rc"}, 2, false},
        {"Ctrl-Z ends the text",
         "a\r\nb\x1A"
         "c\r\n",
         0,
         {"a", "b"},
         2,
         false},
        {"largest block at the limit", "abcd\r\nefgh\r\n", 10240, {}, 5, true},
        {"largest block just above", "abcd\r\nefgh\r\n", 10245, {"abcd"}, 6, true},
        {"low memory at the end", "abcd\r\n", 10245, {"abcd"}, 1, false},
        {"low memory, empty file", "", 10240, {}, 0, false},
    };
    for (const Case& c : cases) {
        WriteBytes(state_.paths.report, c.file);
        // Two marks are kept: before is the budget ahead of the artificial charge, held the budget
        // ahead of the load. The load is measured against held; the difference is refunded at the
        // end so that the next case starts with the full budget.
        std::size_t before = state_.heap.FreeTotal();
        if (c.free) LeaveFree(c.free);
        std::size_t held = state_.heap.FreeTotal();
        LoadReportLines(state_);
        std::vector<std::string> rows = Rows(state_.reportLines);
        // Must be an ASSERT: the iterator arithmetic below would run past the end if there were
        // fewer rows than expected.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows)) << c.what;
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + c.firstRows.size()),
                  c.firstRows)
            << c.what;
        // Splits the rows into file lines and notice, for example 1005 - 5 = 1000. Without a
        // notice the tail must be empty.
        std::size_t fileRows = static_cast<std::size_t>(c.rows) - (c.notice ? kNotice.size() : 0);
        EXPECT_EQ(std::vector<std::string>(rows.begin() + fileRows, rows.end()),
                  c.notice ? kNotice : std::vector<std::string>{})
            << c.what;
        // A kept line costs its length plus one byte, an empty line nothing. The notice rows are
        // charged like the others.
        std::size_t charged = 0;
        for (const std::string& row : rows) charged += row.empty() ? 0 : row.size() + 1;
        EXPECT_EQ(held - state_.heap.FreeTotal(), charged) << c.what;
        FreeReportLines(state_);
        EXPECT_EQ(state_.reportLines.Count(), 0) << c.what;
        EXPECT_EQ(state_.heap.FreeTotal(), held) << c.what;
        // Gives back what LeaveFree took; this is 0 for the cases that use the whole budget.
        state_.heap.Refund(before - held);
        EXPECT_EQ(ReadBytes(state_.paths.report), c.file) << c.what;  // never written
    }
}

TEST_F(TextLoaders, AMissingReportIsCreatedEmptyAndAReloadReplacesTheLines) {
    LoadReportLines(state_);
    EXPECT_EQ(state_.reportLines.Count(), 0);
    ASSERT_TRUE(std::filesystem::exists(state_.paths.report));
    EXPECT_EQ(ReadBytes(state_.paths.report), "");

    std::size_t empty = state_.heap.FreeTotal();
    WriteBytes(state_.paths.report, NumberedLines(3));
    LoadReportLines(state_);
    WriteBytes(state_.paths.report, "neu\r\n");
    LoadReportLines(state_);  // what the first load held is released, not left charged
    EXPECT_EQ(Rows(state_.reportLines), std::vector<std::string>{"neu"});
    // "neu" takes 3 + 1 bytes. A larger figure would mean that the three earlier lines were still
    // charged.
    EXPECT_EQ(empty - state_.heap.FreeTotal(), 4u);
}

TEST_F(TextLoaders, HelpKeepsAThousandLinesCutAt255AndItsLongestWidth) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> firstRows;
        int rows;
        int width;
    };
    const std::string line120(120, 'h');
    const Case cases[] = {
        {"short lines", "Hilfe\r\n\r\nEnde\r\n", {"Hilfe", "", "Ende"}, 3, 78},
        {"a line of 120", "a\r\n" + line120 + "\r\nb\r\n", {"a", line120, "b"}, 3, 120},
        {"a line of 300",
         std::string(300, 'x') + "\r\nb\r\n",
         {std::string(255, 'x'), "b"},
         2,
         255},
        {"Ctrl-Z ends the text", "a\r\nb\x1A" + line120 + "\r\n", {"a", "b"}, 2, 78},
        {"a thousand and one", NumberedLines(1001), {"Zeile 1"}, 1000, 78},
        {"empty", "", {}, 0, 78},
    };
    for (const Case& c : cases) {
        WriteBytes(state_.paths.help, c.file);
        std::size_t before = state_.heap.FreeTotal();
        LoadHelpLines(state_);
        std::vector<std::string> rows = Rows(state_.helpLines);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows)) << c.what;
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + c.firstRows.size()),
                  c.firstRows)
            << c.what;
        if (c.rows == 1000) {
            EXPECT_EQ(rows.back(), "Zeile 1000");
        }
        EXPECT_EQ(state_.helpLines.longestWidth, c.width) << c.what;
        FreeHelpLines(state_);
        EXPECT_EQ(state_.helpLines.Count(), 0) << c.what;
        EXPECT_EQ(state_.heap.FreeTotal(), before) << c.what;
        EXPECT_EQ(ReadBytes(state_.paths.help), c.file) << c.what;
    }
}

// Of the 10 free bytes "abc" takes 4, leaving 6. "abcdefgh" would need 9 and becomes an empty row,
// "ab" takes 3, and the 90 characters no longer fit in the remaining 3. A refused line keeps its
// place, so later lines do not move up.
TEST_F(TextLoaders, AHelpLineTheBudgetRefusesStaysEmptyWithoutAMessage) {
    WriteBytes(state_.paths.help, "abc\r\nabcdefgh\r\nab\r\n" + std::string(90, 'w') + "\r\n");
    LeaveFree(10);
    LoadHelpLines(state_);
    EXPECT_EQ(Rows(state_.helpLines), (std::vector<std::string>{"abc", "", "ab", ""}));
    EXPECT_EQ(state_.helpLines.longestWidth, 90);  // the width counts what was read
    EXPECT_EQ(state_.heap.FreeTotal(), 3u);
}

using TextLoadersDeathTest = TextLoaders;

TEST_F(TextLoadersDeathTest, FailuresEndTheProgramWithTheirConsoleLineOrTheIoErrorReport) {
    // The file does not exist yet. EXPECT_EXIT runs the statement in a child process, so state_
    // stays usable here. The expected text spells ö as the UTF-8 bytes C3 B6, not as the code page
    // 437 byte used in the notice.
    EXPECT_EXIT(testing_support::WithConsoleOnStderr([&] { LoadHelpLines(state_); }),
                testing::ExitedWithCode(1),
                "^Datei " + dir_.Path() +
                    "VELTS\\.HLP kann nicht ge\xC3\xB6"
                    "ffnet werden\\.\n$");

    // No regular file: a help text that cannot be opened, a report that exists but cannot
    // be opened (never emptied in its place).
    using testing_support::NoRegularFile;
    ASSERT_TRUE(testing_support::PutInPlace(NoRegularFile::kFolder, state_.paths.help));
    EXPECT_EXIT(testing_support::WithConsoleOnStderr([&] { LoadHelpLines(state_); }),
                testing::ExitedWithCode(1),
                "^Datei " + dir_.Path() +
                    "VELTS\\.HLP kann nicht ge\xC3\xB6"
                    "ffnet werden\\.\n$");
    ASSERT_TRUE(testing_support::PutInPlace(NoRegularFile::kFolder, state_.paths.report));
    // Unlike a missing report, which is created empty, one that exists but cannot be opened ends
    // with code 5.
    EXPECT_EXIT(testing_support::WithConsoleOnStderr([&] { LoadReportLines(state_); }),
                testing::ExitedWithCode(5), "^Runtime error 5 at ");

    ProgramState nowhere{os::ProgramFiles(dir_.File("missing/"))};  // cannot be created
    EXPECT_EXIT(testing_support::WithConsoleOnStderr([&] { LoadReportLines(nowhere); }),
                testing::ExitedWithCode(2), "^Runtime error 2 at ");
}

}  // namespace
}  // namespace program
