#include "engine/run/run_engine.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "engine/call/engine_call.h"
#include "engine/output/result_seal.h"
#include "platform/os/binary_file.h"
#include "platform/os/io_error.h"
#include "support/engine_folder.h"
#include "support/engine_messages.h"
#include "support/no_regular_file.h"
#include "support/ordinary_user.h"

using testing_support::BasicTipRequest;
using testing_support::ComputeRequest;
using testing_support::EngineFolder;
using testing_support::MakeSystemRecord;
using testing_support::OpenFailed;
using testing_support::PermutationRequest;
using testing_support::PrintRequest;
using testing_support::ReadFailed;
using testing_support::RowFile;
using testing_support::SuccessMessage;
using testing_support::TextFileLines;
using testing_support::WinnerRequest;
using enum engine::ReductionMethod;

namespace {

// Ten two-way matches: 1024 rows, every one kept by a permutation with all counts free.
const engine::SystemRecord kTenTwoWay = MakeSystemRecord(
    {"10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 "}, kPermutation);
const engine::EngineRequest kAllFree = PermutationRequest(-1, -1, -1);

// The calls that read the reduced system back; a winner determination with the row "11".
constexpr engine::EngineMode kReadingModes[] = {engine::EngineMode::kPrint,
                                                engine::EngineMode::kWinnerDetermination,
                                                engine::EngineMode::kGuarantee};
engine::EngineRequest ReadingRequest(engine::EngineMode mode) {
    return {.mode = mode, .winningRow = "11"};
}

// What the folder holds: its files with their contents, and anything else by its name.
std::map<std::string, std::string> Files(const EngineFolder& f) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(f.dir.Path())) {
        const std::string name = entry.path().filename().string();
        files[name] = entry.is_regular_file() ? f.Read(name) : "(no regular file)";
    }
    return files;
}

// The report of MINUS1 fast on two three-way matches: rows 1, 3 and 5.
std::string NineRowReport() {
    return TextFileLines({
        "",
        "               Mehrwegsystem              : (0, 2)",
        "",
        "               Gesamtanzahl der Tipreihen : 9",
        "",
        R"(               Gekürzt  ( MINUS1,  "S" )  : 3)",
        "",
        "",
        "           1   2   3",
        "",
        "      1.   1   1   0",
        "      2.   1   2   0",
        "",
        "",
    });
}

// VELTS.TRS of the system with the method code as given, which need not be one of the five.
void WriteSystemWithCode(const EngineFolder& f, const engine::SystemRecord& record,
                         std::uint16_t code) {
    engine::SystemRecordBytes bytes{};
    engine::EncodeSystemRecord(record, bytes);
    os::WriteU16(bytes, 3, code);
    f.Write("VELTS.TRS", std::string(bytes.begin(), bytes.end()));
}

}  // namespace

TEST(RunEngine, AComputationWritesTheReportTheRowsAndTheVerdict) {
    struct Case {
        const char* name;
        engine::SystemRecord record;
        engine::EngineRequest request;
        std::vector<std::uint16_t> rows;
        std::string report;
    };
    const Case cases[] = {
        {"MINUS1 fast, nine rows",
         MakeSystemRecord({"102", "102"}),
         ComputeRequest(),
         {1, 3, 5},
         NineRowReport()},
        {"permutation, four matches",
         MakeSystemRecord({"10 ", "  2", "102", " 02"}, kPermutation),
         PermutationRequest(-1, 1, -1),
         {1, 4, 5, 8, 12},
         TextFileLines({
             "",
             "               Mehrwegsystem              : (2, 1)",
             "",
             "               Gesamtanzahl der Tipreihen : 12",
             "",
             "               Gekürzt  ( Permutation )   : 5     (  , 1,  )",
             "",
             "",
             "           1   2   3   4   5",
             "",
             "      1.   1   1   1   0   0",
             "      2.   2   2   2   2   2",
             "      3.   1   0   2   1   2",
             "      4.   0   2   0   2   2",
             "",
             "",
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFolder f;
        f.WriteSystemRecord(c.record);
        engine::RunEngine(c.request, f.services);
        EXPECT_EQ(f.Message(), SuccessMessage(c.rows.size()));
        EXPECT_EQ(f.Read("VELTS.TRD"), RowFile(c.rows));
        EXPECT_EQ(f.Read("VELTS.BLD"), c.report);
    }
}

TEST(RunEngine, EveryMethodCodeReachesItsReduction) {
    struct Case {
        std::uint16_t code;
        engine::EngineRequest request;
        std::vector<std::uint16_t> rows;
    };
    for (const Case& c : std::initializer_list<Case>{
             {1, ComputeRequest(), {1, 3, 5}},
             {0, ComputeRequest(), {1, 3, 5}},
             {9, ComputeRequest(), {1, 3, 5}},
             {2, ComputeRequest(), {1, 2, 3}},
             {3, ComputeRequest(), {1}},
             {4, PermutationRequest(2, -1, -1), {1}},
             {5, BasicTipRequest(1), {1, 2, 3, 4, 7}},
         }) {
        EngineFolder f;
        WriteSystemWithCode(f, MakeSystemRecord({"102", "102"}), c.code);
        engine::RunEngine(c.request, f.services);
        EXPECT_EQ(f.Read("VELTS.TRD"), RowFile(c.rows)) << "method code " << c.code;
    }
}

TEST(RunEngineDeathTest, ACallCutShortLeavesThePlaceholder) {
    // The clock's second reading, after the reduction, ends the program the way a fatal
    // I/O failure does.
    class EndsAtSecondReading : public os::Clock {
    public:
        os::DateTime Now() override {
            if (++readings_ == 2) os::ReportFatalIoError(EIO, os::IoOperation::Write);
            return {};
        }
        std::chrono::milliseconds Steady() override { return {}; }

    private:
        int readings_ = 0;
    } clock;
    EngineFolder f;
    engine::EngineServices services{f.files, f.keyboard, f.speaker, clock, f.heap, f.printer};
    f.Write("VELTS.BMS", "an earlier message");
    f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
    EXPECT_EXIT(engine::RunEngine(ComputeRequest(), services), testing::ExitedWithCode(101), "");
    EXPECT_EQ(f.Message(), "       Abbruch !");
}

TEST(RunEngine, SuccessLineCarriesTheCountInSixCharacters) {
    EngineFolder f;
    f.WriteSystemRecord(kTenTwoWay);
    engine::RunEngine(kAllFree, f.services);
    EXPECT_EQ(f.Message(), "  1024" + std::string(testing_support::kSuccessText));
    EXPECT_EQ(f.Read("VELTS.TRD").size(), 2u * 1025);
}

TEST(RunEngine, AbortKeyMidRunAbortsAndLeavesTheEarlierResults) {
    for (std::uint16_t key : {os::kKeyEsc, std::uint16_t{0x1E41}, std::uint16_t{0x1E61}}) {
        EngineFolder f;
        f.WriteEarlierResults();
        f.WriteSystemRecord(kTenTwoWay);
        f.clock.Show({{2026, 1, 1, 10, 0, 0}, {2026, 1, 1, 10, 5, 0}});
        f.keyboard.Press(key, 200);
        f.keyboard.Press('x');
        f.keyboard.Press(0x3B00);
        engine::RunEngine(kAllFree, f.services);
        EXPECT_EQ(f.Message(), testing_support::kUserAbortMessage) << key;
        EXPECT_TRUE(f.KeepsEarlierResults());
        EXPECT_EQ(f.keyboard.KeysLeft(), 0u);
        EXPECT_GT(f.keyboard.Polls(), 200u);
        EXPECT_EQ(f.speaker.bells, 0);
    }
}

TEST(RunEngine, OtherKeysAreConsumedWithoutEffect) {
    EngineFolder f;
    f.WriteSystemRecord(kTenTwoWay);
    f.keyboard.Press('b', 100);
    f.keyboard.Press(0x3B00, 300);  // F1: its character is 0
    f.keyboard.Press(0x1C0D, 500);  // Enter
    engine::RunEngine(kAllFree, f.services);
    EXPECT_EQ(f.Message(), SuccessMessage(1024));
    EXPECT_EQ(f.keyboard.KeysLeft(), 0u);
}

TEST(RunEngine, TooLittleMemoryStopsTheCallWithItsMessage) {
    // Too little for the expansion, and enough for it but not for the reduction's list.
    for (std::size_t spare : {std::size_t{10}, std::size_t{1000}}) {
        EngineFolder f(engine::kMemoryReserve + spare);
        f.WriteEarlierResults();
        f.WriteSystemRecord(kTenTwoWay);
        engine::RunEngine(kAllFree, f.services);
        EXPECT_EQ(f.Message(), testing_support::kOutOfMemoryMessage) << spare;
        EXPECT_TRUE(f.KeepsEarlierResults());
        EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
    }
}

TEST(RunEngine, AMissingSystemFileChangesNothingButTheMessage) {
    EngineFolder f;
    f.WriteEarlierResults();
    auto before = Files(f);
    engine::RunEngine(ComputeRequest(), f.services);

    auto after = Files(f);
    EXPECT_EQ(after["VELTS.BMS"], testing_support::SystemFileOpenFailed(f.File("VELTS.TRS")));
    after.erase("VELTS.BMS");
    EXPECT_EQ(after, before);
}

// A FIFO that no one reads (which must not hold the call) or a folder in the place of one
// of the call's files: the system file cannot be opened, the row file cannot be written
// after the report (whose new version is then not put in place), the message file cannot
// be written. Each ends the call with every earlier result as it was.
TEST(RunEngine, FilesThatAreNoRegularFilesEndTheCallAndTouchNothingElse) {
    struct Case {
        const char* file;
        // VELTS.BMS afterwards; none where the message file is the one in the way.
        std::string (*message)(const std::string& path);
    };
    const Case cases[] = {
        {"VELTS.TRS", testing_support::SystemFileOpenFailed},
        {"VELTS.TRD", OpenFailed},
        {"VELTS.BMS", nullptr},
    };
    for (const Case& c : cases) {
        for (testing_support::NoRegularFile what : testing_support::kNoRegularFiles) {
            SCOPED_TRACE(std::string(c.file) + " as " + testing_support::Describe(what));
            EngineFolder f;
            f.WriteEarlierResults();
            if (std::string_view(c.file) != "VELTS.TRS")
                f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
            ASSERT_TRUE(testing_support::PutInPlace(what, f.File(c.file)));
            auto before = Files(f);
            engine::RunEngine(ComputeRequest(), f.services);
            auto after = Files(f);
            if (c.message) {
                EXPECT_EQ(after["VELTS.BMS"], c.message(f.File(c.file)));
                after.erase("VELTS.BMS");
            }
            EXPECT_EQ(after, before);
        }
    }
}

TEST(RunEngine, MessagesNameTheFolderInCodePage437) {
    EngineFolder f;
    std::filesystem::create_directory(f.File("Jürgen"));
    os::ProgramFiles files(f.File("Jürgen"));
    engine::EngineServices services{files, f.keyboard, f.speaker, f.clock, f.heap, f.printer};
    engine::RunEngine(ComputeRequest(), services);
    EXPECT_EQ(f.Read("Jürgen/VELTS.BMS"),
              testing_support::SystemFileOpenFailed(f.File("Jürgen/VELTS.TRS")));
}

TEST(RunEngine, AShortSystemFileIsAReadError) {
    for (std::size_t size : {0, 5, 43}) {
        EngineFolder f;
        f.WriteEarlierResults();
        f.Write("VELTS.TRS", std::string(size, '\x01'));
        engine::RunEngine(ComputeRequest(), f.services);
        EXPECT_EQ(f.Message(), ReadFailed(f.File("VELTS.TRS"))) << size;
        EXPECT_TRUE(f.KeepsEarlierResults());
    }
}

TEST(RunEngine, SystemsAboveTheRowLimitAreRefusedBeforeAnyWork) {
    const std::string three = "102", two = "1 2";
    struct Case {
        int threeWay, twoWay;
        bool refused;
    };
    for (const Case& c :
         std::initializer_list<Case>{{10, 0, false}, {11, 0, true}, {10, 1, true}}) {
        engine::SystemRecord record = MakeSystemRecord({}, kPermutation);
        record.matchCount = static_cast<std::uint16_t>(c.threeWay + c.twoWay);
        for (int m = 0; m < record.matchCount; ++m) {
            const std::string& columns = m < c.threeWay ? three : two;
            record.grid[m] = {columns[0], columns[1], columns[2]};
        }
        EngineFolder f;
        f.WriteEarlierResults();
        f.WriteSystemRecord(record);
        engine::RunEngine(PermutationRequest(13, -1, -1), f.services);  // keeps no row
        if (c.refused) {
            EXPECT_EQ(f.Message(), testing_support::kTooBigMessage)
                << c.threeWay << " " << c.twoWay;
            EXPECT_TRUE(f.KeepsEarlierResults());
        } else {
            EXPECT_EQ(f.Message(), SuccessMessage(0));
        }
    }
}

TEST(RunEngine, OnlyPrintAndWinnerCallsReadTheReducedSystemBack) {
    struct Case {
        engine::EngineRequest request;
        std::string message;
    };
    const std::string computed = SuccessMessage(3);
    for (const Case& c : std::initializer_list<Case>{
             {ComputeRequest(), computed},
             {PrintRequest(), std::string(testing_support::kPrintFinishedMessage)},
             {WinnerRequest(" "), "OK"}}) {
        const engine::EngineMode mode = c.request.mode;
        SCOPED_TRACE(static_cast<int>(mode));
        EngineFolder f;
        f.Write("VELTS.TRD", RowFile({1, 6}));
        f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
        engine::RunEngine(c.request, f.services);
        EXPECT_EQ(f.Message(), c.message);
        const bool computes = mode == engine::EngineMode::kCompute;
        EXPECT_EQ(f.Read("VELTS.TRD"), computes ? RowFile({1, 3, 5}) : RowFile({1, 6}));
        EXPECT_EQ(f.printer.jobsStarted, mode == engine::EngineMode::kPrint ? 1 : 0);
        EXPECT_EQ(std::filesystem::exists(f.File("VELTS.TRG")),
                  mode == engine::EngineMode::kWinnerDetermination);
    }
}

TEST(RunEngine, PrintWinnerAndGuaranteeCallsFailOnABadRowFile) {
    for (const engine::EngineMode mode : kReadingModes) {
        EngineFolder f;
        f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
        engine::RunEngine(ReadingRequest(mode), f.services);
        EXPECT_EQ(f.Message(), OpenFailed(f.File("VELTS.TRD")));

        f.Write("VELTS.TRD", testing_support::Words({3, 1, 2}));
        engine::RunEngine(ReadingRequest(mode), f.services);
        EXPECT_EQ(f.Message(), ReadFailed(f.File("VELTS.TRD")));

        f.Write("VELTS.TRS", "");
        engine::RunEngine(ReadingRequest(mode), f.services);
        EXPECT_EQ(f.Message(), ReadFailed(f.File("VELTS.TRS")));
        EXPECT_FALSE(std::filesystem::exists(f.File("VELTS.BLD")));
    }
}

TEST(RunEngine, PrintWinnerAndGuaranteeCallsRefuseRowsOfAnotherSystem) {
    // Nine rows in the system of VELTS.TRS; the rows of an older, larger system, or a 0.
    for (const engine::EngineMode mode : kReadingModes) {
        for (const std::string& rows :
             {testing_support::Words({3, 1, 2, 10}), testing_support::Words({1, 0}),
              testing_support::Words({2, 9, 65535}), testing_support::Words({2, 65535, 1})}) {
            EngineFolder f;
            f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
            f.Write("VELTS.TRD", rows);
            engine::RunEngine(ReadingRequest(mode), f.services);
            EXPECT_EQ(f.Message(), cp437::FromUtf8("Die Kürzung in " + f.File("VELTS.TRD") +
                                                   " passt nicht zum Mehrwegsystem. Bitte neue "
                                                   "Kürzung durchführen !"))
                << static_cast<int>(mode);
            EXPECT_EQ(f.printer.jobsStarted, 0);
            EXPECT_FALSE(std::filesystem::exists(f.File("VELTS.TRG")));
        }
        // The last row of the full system is one of its rows.
        EngineFolder f;
        f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
        f.Write("VELTS.TRD", testing_support::Words({2, 1, 9}));
        engine::RunEngine(ReadingRequest(mode), f.services);
        EXPECT_EQ(f.Message(), mode == engine::EngineMode::kPrint
                                   ? std::string(testing_support::kPrintFinishedMessage)
                                   : "OK");
    }
}

// After a reduction, its seal holds the system and the rows: a system or rows that are not
// those of the result are refused, even where every row number fits the system.
TEST(RunEngine, PrintWinnerAndGuaranteeCallsRefuseFilesThatDoNotMatchTheirSeal) {
    EngineFolder f;
    f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
    engine::RunEngine(ComputeRequest(), f.services);
    ASSERT_EQ(f.Message(), SuccessMessage(3));
    const std::string system = f.Read("VELTS.TRS"), rows = f.Read("VELTS.TRD");
    engine::SystemRecordBytes other{};
    engine::EncodeSystemRecord(MakeSystemRecord({"102", "1 2"}), other);  // 6 rows
    struct Case {
        const char* name;
        std::string system, rows;
    };
    for (const Case& c :
         {Case{"another system", std::string(other.begin(), other.end()), rows},
          Case{"other rows", system, RowFile({1, 2, 3})}, Case{"the result", system, rows}}) {
        for (const engine::EngineMode mode : kReadingModes) {
            SCOPED_TRACE(std::string(c.name) + ", mode " + std::to_string(static_cast<int>(mode)));
            f.Write("VELTS.TRS", c.system);
            f.Write("VELTS.TRD", c.rows);
            engine::RunEngine(ReadingRequest(mode), f.services);
            const bool whole = std::string_view(c.name) == "the result";
            EXPECT_EQ(f.Message().find(" passt nicht zum Mehrwegsystem.") != std::string::npos,
                      !whole);
        }
    }
}

TEST(RunEngine, TheBellRingsOnPackedTimesBeforeTheReport) {
    struct Case {
        os::DateTime start, end;
        int bells;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{2026, 3, 5, 10, 0, 0}, {2026, 3, 5, 10, 0, 20}, 0},
             {{2026, 3, 5, 10, 0, 0}, {2026, 3, 5, 10, 0, 40}, 1},
             {{2026, 3, 5, 10, 59, 58}, {2026, 3, 5, 11, 0, 2}, 1},
             {{2026, 3, 5, 10, 0, 0}, {2026, 3, 5, 10, 0, 31}, 0},
             {{2026, 3, 5, 10, 0, 0}, {2026, 3, 5, 10, 0, 32}, 1},
         }) {
        EngineFolder f;
        f.WriteEarlierResults();
        f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
        f.clock.Show({c.start, c.end});
        testing::AssertionResult earlierAtBell = testing::AssertionFailure() << "no bell";
        f.speaker.onBell = [&] { earlierAtBell = f.KeepsEarlierResults(); };
        engine::RunEngine(ComputeRequest(), f.services);
        EXPECT_EQ(f.speaker.bells, c.bells) << c.end.minute << ":" << c.end.second;
        if (c.bells) {
            EXPECT_TRUE(earlierAtBell);
        }
        EXPECT_EQ(f.Message(), SuccessMessage(3));
    }
}

TEST(RunEngine, AMessageFileThatIsALinkIsReplacedNotFollowed) {
    EngineFolder f;
    testing_support::TempDir outside;
    testing_support::WriteBytes(outside.File("precious"), "precious");
    ASSERT_EQ(symlink(outside.File("precious").c_str(), f.File("VELTS.BMS").c_str()), 0);
    f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
    engine::RunEngine(ComputeRequest(), f.services);
    EXPECT_EQ(f.Message(), SuccessMessage(3));
    EXPECT_EQ(testing_support::ReadBytes(outside.File("precious")), "precious");
}

// A folder its owner may write and enter but not read (its entries cannot be listed): the
// renames of a result reach the disk all the same, and the result put in place is reported
// as the success it is, the first one and one over an earlier result.
TEST(RunEngine, AResultInAFolderWithoutTheRightToReadItIsPutInPlaceAndReportedAsSuch) {
    const auto user = testing_support::FindOrdinaryUser();
    if (!user) GTEST_SKIP() << "acting as an ordinary user needs root and the user nobody";
    for (bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "over an earlier result" : "the first result");
        EngineFolder f;
        if (earlier) {
            f.WriteSystemRecord(MakeSystemRecord({"102", "10 "}));
            engine::RunEngine(ComputeRequest(), f.services);
        }
        f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
        ASSERT_TRUE(testing_support::GiveFolderTo(*user, f.dir.Path(), 0300));
        const pid_t child = ::fork();
        if (child == 0) {
            if (!testing_support::BecomeUser(*user)) ::_exit(3);
            engine::RunEngine(ComputeRequest(), f.services);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(f.Message(), SuccessMessage(3));
        EXPECT_EQ(f.Read("VELTS.TRD"), RowFile({1, 3, 5}));
        EXPECT_EQ(f.Read("VELTS.BLD"), NineRowReport());
        EXPECT_EQ(engine::JudgeLastResult(f.files), engine::ResultStanding::kWhole);
    }
}

TEST(RunEngine, EachCallStartsAfreshAndLeavesNoMemoryBehind) {
    EngineFolder f;
    f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
    f.keyboard.Press(os::kKeyEsc);
    engine::RunEngine(kAllFree, f.services);
    EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
    engine::RunEngine(ComputeRequest(), f.services);
    EXPECT_EQ(f.Message(), SuccessMessage(3));
    EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
}
