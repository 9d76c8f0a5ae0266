#include "engine/output/print_reduced_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/output/reduction_result.h"
#include "engine/run/run_engine.h"
#include "platform/os/cp437.h"
#include "platform/os/printer.h"
#include "support/engine_messages.h"
#include "support/no_regular_file.h"
#include "support/run_fixture.h"

using testing_support::BasicTipRequest;
using testing_support::ComputeRequest;
using testing_support::EngineFolder;
using testing_support::MakeSystemRecord;
using testing_support::PermutationRequest;
using testing_support::PrintRequest;
using testing_support::RunFixture;
using testing_support::Words;

namespace {

using Lines = std::vector<std::string>;

const std::string kNotReady = "      Drucker nicht bereit !";
const std::string kFailed =
    cp437::FromUtf8("Die Ergebnisübertragung zum Drucker ist fehlgeschlagen !");
const std::string kFinished = cp437::FromUtf8("Die Ergebnisübertragung zum Drucker ist beendet.");

// Thirteen two-way matches; the kept rows are the first ones of the full system.
const std::initializer_list<std::string_view> kThirteen = {
    "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "1 2"};
const std::initializer_list<std::string_view> kTwelve = {"10 ", "10 ", "10 ", "10 ", "10 ", "10 ",
                                                         "10 ", "10 ", "10 ", "10 ", "10 ", "10 "};

Lines SplitLines(const std::string& text) {
    Lines lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The report of the same rows: the printout repeats its lines.
Lines ReportOf(std::initializer_list<std::string_view> system, std::uint16_t kept) {
    RunFixture report;
    report.System(system);
    report.KeepFirst(kept);
    engine::SaveReductionResult(report.run, report.Reduced());
    return SplitLines(report.folder.Read("VELTS.BLD"));
}

// A piece of the printout: lines of the report, or empty lines fed.
struct Piece {
    std::size_t first, count;  // report lines; first 0: that many empty lines
};

// The report's header with its method line in plain ASCII, then the pieces in order.
Lines Printout(const Lines& report, std::initializer_list<Piece> pieces) {
    Lines lines(report.begin(), report.begin() + 8);
    lines[5].replace(15, 8, "Gekuerzt");
    for (const Piece& piece : pieces) {
        if (piece.first == 0)
            lines.insert(lines.end(), piece.count, "");
        else
            lines.insert(lines.end(), report.begin() + static_cast<std::ptrdiff_t>(piece.first),
                         report.begin() + static_cast<std::ptrdiff_t>(piece.first + piece.count));
    }
    return lines;
}

}  // namespace

TEST(PrintReducedSystem, PagesOfSeventyTwoLinesWithTheFeedsBetween) {
    struct Case {
        std::initializer_list<std::string_view> system;
        std::uint16_t kept;
        std::initializer_list<Piece> pieces;
        int pages;
    };
    const Case cases[] = {
        // Blocks of 17 lines: 8 + 3 * 17 = 59 on the first page, then 3 + 10 are fed; the
        // last page holds one block and is fed out with 45 + 10.
        {kThirteen, 50, {{8, 51}, {0, 13}, {59, 17}, {0, 55}}, 2},
        // Blocks of 16 lines: three on the first page (16 fed), four on the second, whose
        // last ends two lines into the skipped zone, so 8 are fed; the third is fed out.
        {kTwelve, 110, {{8, 48}, {0, 16}, {56, 64}, {0, 8}, {120, 16}, {0, 56}}, 3},
        // The last block ending in the skipped zone: 8 lines bring the paper to the top.
        {kTwelve, 105, {{8, 48}, {0, 16}, {56, 64}, {0, 8}}, 2},
    };
    for (const Case& c : cases) {
        RunFixture f;
        f.System(c.system);
        f.KeepFirst(c.kept);
        f.folder.keyboard.Press(0x1C0D);  // any key but A, a and Esc goes on
        f.folder.keyboard.Press(' ');
        engine::PrintReducedSystem(f.run, f.Reduced());
        ASSERT_FALSE(f.run.Stopped());
        EXPECT_EQ(f.folder.printer.lines, Printout(ReportOf(c.system, c.kept), c.pieces)) << c.kept;
        EXPECT_EQ(f.folder.printer.lines.size(), 72u * c.pages);
        EXPECT_EQ(f.folder.printer.Bytes().find('\f'), std::string::npos);
        EXPECT_EQ(f.folder.keyboard.KeysLeft(), 2u - (c.pages - 1)) << "one key per page break";
        EXPECT_EQ(f.folder.printer.jobsFinished, 1);
    }
}

TEST(PrintReducedSystem, NoRowsGiveTheHeaderAndAWholePage) {
    RunFixture f;
    f.System({"10 ", "102"}, engine::ReductionMethod::kMinus2);
    f.Keep({});
    engine::PrintReducedSystem(f.run, f.Reduced());
    ASSERT_FALSE(f.run.Stopped());
    std::string expected =
        "\r\n"
        "               Mehrwegsystem              : (1, 1)\r\n"
        "\r\n"
        "               Gesamtanzahl der Tipreihen : 6\r\n"
        "\r\n"
        "               Gekuerzt ( MINUS2 )        : 0\r\n"
        "\r\n"
        "\r\n";
    for (int i = 0; i < 64; ++i) expected += "\r\n";
    EXPECT_EQ(f.folder.printer.Bytes(), expected);
}

TEST(PrintReducedSystem, MethodLineOfEveryMethodInPlainAscii) {
    struct Case {
        engine::ReductionMethod method;
        engine::PermutationCounts counts;
        std::int16_t basicTipClass;
        const char* line;
    };
    for (const Case& c : std::initializer_list<Case>{
             {engine::ReductionMethod::kMinus1Fast,
              {},
              0,
              R"(               Gekuerzt ( MINUS1,  "S" )  : 123)"},
             {engine::ReductionMethod::kMinus1Maximum,
              {},
              0,
              R"(               Gekuerzt ( MINUS1,  "M" )  : 123)"},
             {engine::ReductionMethod::kMinus2,
              {},
              0,
              "               Gekuerzt ( MINUS2 )        : 123"},
             {engine::ReductionMethod::kPermutation,
              {5, -1, 2},
              0,
              "               Gekuerzt ( Permutation )   : 123     ( 5,  , 2)"},
             {engine::ReductionMethod::kBasicTip,
              {},
              3,
              "               Gekuerzt ( Grundtip )      : 123     ( Klasse 3 )"},
         }) {
        RunFixture f;
        f.System({"1 2", "1 2", "1 2", "1 2", "1 2", "1 2", "1 2"}, c.method);
        f.parameters = {c.counts, c.basicTipClass};
        f.KeepFirst(123);
        for (int page = 0; page < 3; ++page) f.folder.keyboard.Press('x');
        engine::PrintReducedSystem(f.run, f.Reduced());
        ASSERT_GT(f.folder.printer.lines.size(), 5u);
        EXPECT_EQ(f.folder.printer.lines[5], c.line);
    }
}

// A block of 15 rows gives the widest lines, its numbers and its matches: as wide as the
// printer line that every queue keeps whole.
TEST(PrintReducedSystem, TheWidestLinesAreAPrinterLine) {
    RunFixture f;
    f.System(kThirteen);
    f.KeepFirst(30);
    engine::PrintReducedSystem(f.run, f.Reduced());
    ASSERT_FALSE(f.run.Stopped());
    std::size_t widest = 0;
    for (const std::string& line : f.folder.printer.lines) widest = std::max(widest, line.size());
    EXPECT_EQ(widest, static_cast<std::size_t>(os::kPrinterLineWidth));
}

TEST(PrintReducedSystem, AbortKeysAtAPageBreakEndThePrintout) {
    for (std::uint16_t key : {std::uint16_t{0x1E41}, std::uint16_t{0x1E61}, os::kKeyEsc}) {
        RunFixture f;
        f.System(kThirteen);
        f.KeepFirst(50);
        f.folder.keyboard.Press(key);
        engine::PrintReducedSystem(f.run, f.Reduced());
        EXPECT_FALSE(f.run.Stopped()) << key;
        // The first page and its feed, nothing after the key.
        EXPECT_EQ(f.folder.printer.lines.size(), 72u) << key;
        EXPECT_EQ(f.folder.printer.jobsFinished, 1) << key;
    }
}

// What the printout tells its page-break display, each call with the lines printed and the
// keys not yet read at that moment.
class DisplayLog : public engine::PageBreakDisplay {
public:
    explicit DisplayLog(RunFixture& f) : f_(f) {}
    void WaitingForPage(int page) override { Note("wait for " + std::to_string(page)); }
    void GoingOn() override { Note("go on"); }
    std::vector<std::string> calls;

private:
    void Note(const std::string& call) {
        calls.push_back(call + " after " + std::to_string(f_.folder.printer.lines.size()) +
                        " lines, " + std::to_string(f_.folder.keyboard.KeysLeft()) + " keys");
    }
    RunFixture& f_;
};

TEST(PrintReducedSystem, TheDisplayIsToldWhichPageEachWaitIsFor) {
    struct Case {
        std::initializer_list<std::string_view> system;
        std::uint16_t kept;
        std::initializer_list<std::uint16_t> keys;
        Lines calls;
    };
    const Case cases[] = {
        // One page, three blocks of 17 lines: no wait.
        {kThirteen, 45, {' '}, {}},
        {kThirteen,
         50,
         {' ', ' '},
         {"wait for 2 after 72 lines, 2 keys", "go on after 72 lines, 1 keys"}},
        {kTwelve,
         110,
         {0x1C0D, ' '},
         {"wait for 2 after 72 lines, 2 keys", "go on after 72 lines, 1 keys",
          "wait for 3 after 144 lines, 1 keys", "go on after 144 lines, 0 keys"}},
        // An end key does not go on.
        {kThirteen, 50, {0x1E41}, {"wait for 2 after 72 lines, 1 keys"}},
        {kThirteen,
         100,
         {' ', os::kKeyEsc},
         {"wait for 2 after 72 lines, 2 keys", "go on after 72 lines, 1 keys",
          "wait for 3 after 144 lines, 1 keys"}},
    };
    for (const Case& c : cases) {
        RunFixture f;
        f.System(c.system);
        f.KeepFirst(c.kept);
        for (std::uint16_t key : c.keys) f.folder.keyboard.Press(key);
        DisplayLog display(f);
        f.request.pageBreakView = &display;
        engine::PrintReducedSystem(f.run, f.Reduced());
        ASSERT_FALSE(f.run.Stopped());
        EXPECT_EQ(display.calls, c.calls) << c.kept;
    }
}

TEST(PrintReducedSystem, APrinterThatIsNotReadyGetsNoLine) {
    // Not ready before the job, or the first line refused.
    for (bool refusesFirstLine : {false, true}) {
        EngineFolder f;
        f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
        f.Write("VELTS.TRD", Words({2, 1, 9}));
        f.printer.ready = refusesFirstLine;
        f.printer.failFromLine = 0;
        engine::RunEngine(PrintRequest(), f.services);
        EXPECT_EQ(f.Message(), kNotReady) << refusesFirstLine;
        EXPECT_TRUE(f.printer.lines.empty());
        EXPECT_FALSE(f.printer.jobOpen);
        EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
    }
}

TEST(PrintReducedSystem, AFailureDuringTheJobEndsItWithItsMessage) {
    struct Case {
        std::size_t failFromLine;
        bool failAtFinish;
        std::size_t linesSent;
    };
    // In the header, in a block, in the feed of a page break, in the last feed, at the end.
    for (const Case& c : std::initializer_list<Case>{{3, false, 3},
                                                     {30, false, 30},
                                                     {65, false, 65},
                                                     {100, false, 100},
                                                     {9999, true, 144}}) {
        EngineFolder f;
        engine::SystemRecord thirteen = MakeSystemRecord(kThirteen);
        f.WriteSystemRecord(thirteen);
        std::vector<std::uint16_t> words{50};
        for (std::uint16_t r = 1; r <= 50; ++r) words.push_back(r);
        f.Write("VELTS.TRD", Words(words));
        f.printer.failFromLine = c.failFromLine;
        f.printer.failAtFinish = c.failAtFinish;
        f.keyboard.Press('x');
        engine::RunEngine(PrintRequest(), f.services);
        EXPECT_EQ(f.Message(), kFailed) << c.failFromLine;
        EXPECT_EQ(f.printer.lines.size(), c.linesSent) << c.failFromLine;
        EXPECT_EQ(f.printer.jobsFinished, 1);
        EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
    }
}

TEST(PrintReducedSystem, AJobNeverConfirmedAtItsEndSaysThatItMayStillPrint) {
    // Told as a failure, the printout would be sent again and printed twice.
    EngineFolder f;
    f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
    f.Write("VELTS.TRD", Words({2, 1, 9}));
    f.printer.failAtFinish = true;
    f.printer.unconfirmedAtFinish = true;
    engine::RunEngine(PrintRequest(), f.services);
    EXPECT_EQ(f.Message(), testing_support::kPrintMayStillPrintMessage);
    EXPECT_EQ(f.printer.lines.size(), 72u);
    EXPECT_EQ(f.printer.jobsFinished, 1);
    EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
}

TEST(PrintReducedSystem, ThePrintoutAfterARestartShowsTheParametersOfTheReduction) {
    EngineFolder f;
    f.WriteSystemRecord(
        MakeSystemRecord({"10 ", "  2", "102", " 02"}, engine::ReductionMethod::kPermutation));
    engine::RunEngine(PermutationRequest(1, -1, 2), f.services);
    ASSERT_EQ(f.Message().substr(0, 6), "     1");
    EXPECT_EQ(f.Read("VELTS.TRP").substr(0, 8), Words({1, 0xFFFF, 2, 0}));

    engine::RunEngine(PrintRequest(), f.services);  // a call of its own, as after a restart
    EXPECT_EQ(f.Message(), kFinished);
    ASSERT_GT(f.printer.lines.size(), 5u);
    EXPECT_EQ(f.printer.lines[5], "               Gekuerzt ( Permutation )   : 1     ( 1,  , 2)");

    // Rows reduced by an older version, without the parameter file: a fresh call's values.
    std::filesystem::remove(f.File("VELTS.TRP"));
    f.printer.lines.clear();
    engine::RunEngine(PrintRequest(), f.services);
    EXPECT_EQ(f.Message(), kFinished);
    EXPECT_EQ(f.printer.lines[5], "               Gekuerzt ( Permutation )   : 1     ( 0, 0, 0)");
}

TEST(PrintReducedSystem, EveryReductionKeepsItsParametersBeforeTheSuccessMessage) {
    EngineFolder basic;
    basic.WriteSystemRecord(
        MakeSystemRecord({"102", "102", "102"}, engine::ReductionMethod::kBasicTip));
    engine::RunEngine(BasicTipRequest(2), basic.services);
    EXPECT_EQ(basic.Read("VELTS.TRP").substr(0, 8), Words({0, 0, 0, 2}));

    EngineFolder unwritable;
    ASSERT_TRUE(testing_support::PutInPlace(testing_support::NoRegularFile::kFolder,
                                            unwritable.File("VELTS.TRP")));
    unwritable.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
    engine::RunEngine(ComputeRequest(), unwritable.services);
    EXPECT_EQ(unwritable.Message(),
              cp437::FromUtf8("Fehler beim öffnen von ") + unwritable.File("VELTS.TRP"));
}
