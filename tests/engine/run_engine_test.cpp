/*
 * Runs whole engine calls, each against its own folder, and checks what they leave behind: the
 * message in VELTS.BMS, the row numbers in VELTS.TRD and the report in VELTS.BLD. A test writes
 * the system record to VELTS.TRS, sets keys, clock or memory where they matter, calls RunEngine
 * and reads the files. The expected course is placeholder message, system file, reduction, second
 * clock reading with its bell, report, row file, final message. A call that stops before the
 * report must leave the earlier row file and report alone.
 */
#include "engine/run_engine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "engine/engine_call.h"
#include "platform/os/cp437.h"
#include "platform/os/io_error.h"
#include "support/engine_folder.h"

using testing_support::EngineFolder;
using testing_support::MakeRequest;
using testing_support::MakeSystemRecord;
using testing_support::Words;

namespace {

const std::string kSuccess = cp437::FromUtf8("Kürzung fehlerfrei durchgeführt.");
const std::string kOutOfMemory =
    cp437::FromUtf8("Für das gewählte Mehrwegsystem ist der Speicher zu klein !");
// Serves VELTS.TRD alone here; the text for the system file has a capital Ö, so those tests spell
// it out.
const std::string kOpenFailed = cp437::FromUtf8("Fehler beim öffnen von ");
const std::string kTooBig = "Dieses Mehrwegsystem kann nicht behandelt werden !";
// Calls with mode 2 or 3 end with this text once both input files have been read without error.
const std::string kNotAvailable = cp437::FromUtf8("Diese Funktion ist noch nicht verfügbar.");

// Ten two-way matches: 1024 rows, every one kept by a permutation with all counts free.
const engine::SystemRecord kTenTwoWay =
    MakeSystemRecord({"10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 "}, 4);
const engine::EngineRequest kAllFree = MakeRequest("1", "-1", "-1", "-1");

std::string Cp437Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) (text += line) += "\r\n";
    return cp437::FromUtf8(text);
}

// The files of the folder with their contents.
std::map<std::string, std::string> Files(const EngineFolder& f) {
    // Comparing two such maps reveals added, removed and changed files alike.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(f.dir.Path()))
        files[entry.path().filename().string()] = f.Read(entry.path().filename().string());
    return files;
}

// Earlier results that a failed call must leave alone.
void WriteEarlierResults(const EngineFolder& f) {
    f.Write("VELTS.TRD", Words({2, 1, 3}));
    f.Write("VELTS.BLD", "earlier report\r\n");
}

// The report of MINUS1 fast on two three-way matches: rows 1, 3 and 5.
std::string NineRowReport() {
    // The rows run 1 1, 1 0, 1 2, 0 1, 0 0 and so on, so rows 1, 3 and 5 are the columns 1 1, 1 2
    // and 0 0. Each of the nine rows differs from one of them in at most one match.
    return Cp437Lines({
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

}  // namespace

TEST(RunEngine, MinusOneNineRowExampleEndToEnd) {
    EngineFolder f;
    f.WriteSystemRecord(MakeSystemRecord({"102", "102"}, 1));
    engine::RunEngine(MakeRequest(), f.services);
    EXPECT_EQ(f.Message(), "     3" + kSuccess);
    EXPECT_EQ(f.Read("VELTS.TRD"), Words({3, 1, 3, 5}));
    EXPECT_EQ(f.Read("VELTS.BLD"), NineRowReport());
}

TEST(RunEngine, PermutationReportOfFourMatches) {
    EngineFolder f;
    // The second match has a single outcome and the others two, three and two, so there are 2 * 1
    // * 3 * 2 = 12 rows and the report counts (2, 1).
    f.WriteSystemRecord(MakeSystemRecord({"10 ", "  2", "102", " 02"}, 4));
    // " 1" is read as 1 despite its blank and asks for exactly one match with outcome 0. Row 4,
    // for example, is 1 2 0 2.
    engine::RunEngine(MakeRequest("1", "-1", " 1", "-1"), f.services);
    EXPECT_EQ(f.Message(), "     5" + kSuccess);
    EXPECT_EQ(f.Read("VELTS.TRD"), Words({5, 1, 4, 5, 8, 12}));
    EXPECT_EQ(f.Read("VELTS.BLD"),
              Cp437Lines({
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
              }));
}

TEST(RunEngine, EveryMethodCodeReachesItsReduction) {
    struct Case {
        std::uint16_t method;
        engine::EngineRequest request;
        std::vector<std::uint16_t> rows;
    };
    // Codes 0 and 9 give the result of method 1. MINUS2 needs one row because no row of two
    // matches differs from it in more than two. The permutation with two 1s leaves row 1 only, and
    // the basic tip with class 1 keeps row 1 and the four rows one match away from it.
    for (const Case& c : std::initializer_list<Case>{
             {1, MakeRequest(), {1, 3, 5}},
             {0, MakeRequest(), {1, 3, 5}},
             {9, MakeRequest(), {1, 3, 5}},
             {2, MakeRequest(), {1, 2, 3}},
             {3, MakeRequest(), {1}},
             {4, MakeRequest("1", "2", "-1", "-1"), {1}},
             {5, MakeRequest("1", "1"), {1, 2, 3, 4, 7}},
         }) {
        EngineFolder f;
        f.WriteSystemRecord(MakeSystemRecord({"102", "102"}, c.method));
        engine::RunEngine(c.request, f.services);
        std::vector<std::uint16_t> words{static_cast<std::uint16_t>(c.rows.size())};
        words.insert(words.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(f.Read("VELTS.TRD"), Words(words)) << "method " << c.method;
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

    private:
        int readings_ = 0;
    } clock;
    EngineFolder f;
    engine::EngineServices services{f.files, f.keyboard, f.speaker, clock, f.heap};
    // This older message must be gone afterwards, which shows that the placeholder is written
    // before the outcome is known.
    f.Write("VELTS.BMS", "an earlier message");
    f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
    // The call runs in a child process, so its changes to objects in memory do not reach the test;
    // the message file on disk does.
    EXPECT_EXIT(engine::RunEngine(MakeRequest(), services), testing::ExitedWithCode(101), "");
    EXPECT_EQ(f.Message(), "       Abbruch !");
}

TEST(RunEngine, SuccessLineCarriesTheCountInSixCharacters) {
    EngineFolder f;
    f.WriteSystemRecord(kTenTwoWay);
    engine::RunEngine(kAllFree, f.services);
    EXPECT_EQ(f.Message(), "  1024" + kSuccess);
    EXPECT_EQ(f.Read("VELTS.TRD").size(), 2u * 1025);
}

TEST(RunEngine, AbortKeyMidRunAbortsAndLeavesTheEarlierResults) {
    for (std::uint16_t key : {os::kKeyEsc, std::uint16_t{0x1E41}, std::uint16_t{0x1E61}}) {
        EngineFolder f;
        WriteEarlierResults(f);
        f.WriteSystemRecord(kTenTwoWay);
        // Five minutes between the readings would ring the bell after a completed reduction; zero
        // bells shows that an abort skips it.
        f.clock.Show({{2026, 1, 1, 10, 0, 0}, {2026, 1, 1, 10, 5, 0}});
        f.keyboard.Press(key, 200);
        // Keys waiting behind the abort key have to be drained as well, as KeysLeft confirms.
        f.keyboard.Press('x');
        f.keyboard.Press(0x3B00);
        engine::RunEngine(kAllFree, f.services);
        EXPECT_EQ(f.Message(), "Benutzerabbruch !") << key;
        EXPECT_EQ(f.Read("VELTS.TRD"), Words({2, 1, 3}));
        EXPECT_EQ(f.Read("VELTS.BLD"), "earlier report\r\n");
        EXPECT_EQ(f.keyboard.KeysLeft(), 0u);
        EXPECT_GT(f.keyboard.Polls(), 200u);
        EXPECT_EQ(f.speaker.bells, 0);
    }
}

TEST(RunEngine, OtherKeysAreConsumedWithoutEffect) {
    EngineFolder f;
    f.WriteSystemRecord(kTenTwoWay);
    // The keys arrive at three different points of the run; none may stop it or stay in the queue.
    f.keyboard.Press('b', 100);
    f.keyboard.Press(0x3B00, 300);  // F1: its character is 0
    f.keyboard.Press(0x1C0D, 500);  // Enter
    engine::RunEngine(kAllFree, f.services);
    EXPECT_EQ(f.Message(), "  1024" + kSuccess);
    EXPECT_EQ(f.keyboard.KeysLeft(), 0u);
}

TEST(RunEngine, TooLittleMemoryStopsTheCallWithItsMessage) {
    // Too little for the expansion, and enough for it but not for the reduction's list.
    for (std::size_t spare : {std::size_t{10}, std::size_t{1000}}) {
        EngineFolder f(engine::kMemoryReserve + spare);
        WriteEarlierResults(f);
        f.WriteSystemRecord(kTenTwoWay);
        engine::RunEngine(kAllFree, f.services);
        EXPECT_EQ(f.Message(), kOutOfMemory) << spare;
        EXPECT_EQ(f.Read("VELTS.TRD"), Words({2, 1, 3}));
        EXPECT_EQ(f.Read("VELTS.BLD"), "earlier report\r\n");
        EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
    }
}

TEST(RunEngine, AMissingSystemFileChangesNothingButTheMessage) {
    EngineFolder f;
    WriteEarlierResults(f);
    // Taken before the call, so it has no message file; that entry is checked by itself and erased
    // before the maps are compared.
    auto before = Files(f);
    engine::RunEngine(MakeRequest(), f.services);

    auto after = Files(f);
    EXPECT_EQ(after["VELTS.BMS"], cp437::FromUtf8("Fehler beim Öffnen von ") + f.File("VELTS.TRS"));
    after.erase("VELTS.BMS");
    EXPECT_EQ(after, before);
}

TEST(RunEngine, ASystemFileThatIsNoRegularFileCannotBeOpened) {
    // Opening a FIFO for reading normally waits for a writer, so a call that tried it plainly
    // would hang here instead of reporting the error.
    for (bool asFifo : {true, false}) {
        EngineFolder f;
        WriteEarlierResults(f);
        if (asFifo)
            ASSERT_EQ(mkfifo(f.File("VELTS.TRS").c_str(), 0644), 0);
        else
            std::filesystem::create_directory(f.File("VELTS.TRS"));
        engine::RunEngine(MakeRequest(), f.services);
        EXPECT_EQ(f.Message(), cp437::FromUtf8("Fehler beim Öffnen von ") + f.File("VELTS.TRS"));
        EXPECT_EQ(f.Read("VELTS.TRD"), Words({2, 1, 3}));
    }
}

TEST(RunEngine, MessagesNameTheFolderInCodePage437) {
    EngineFolder f;
    std::filesystem::create_directory(f.File("Jürgen"));
    // The folder name is UTF-8 on disk but has to appear in code page 437 in the message, so the
    // expected text converts the path along with the words.
    os::ProgramFiles files(f.File("Jürgen"));
    engine::EngineServices services{files, f.keyboard, f.speaker, f.clock, f.heap};
    engine::RunEngine(MakeRequest(), services);
    EXPECT_EQ(f.Read("Jürgen/VELTS.BMS"),
              cp437::FromUtf8("Fehler beim Öffnen von " + f.File("Jürgen/VELTS.TRS")));
}

TEST(RunEngine, AShortSystemFileIsAReadError) {
    for (std::size_t size : {0, 5, 43}) {
        EngineFolder f;
        WriteEarlierResults(f);
        // The length decides here: 43 bytes of filler fail just as an empty file does.
        f.Write("VELTS.TRS", std::string(size, '\x01'));
        engine::RunEngine(MakeRequest(), f.services);
        EXPECT_EQ(f.Message(), "Lesefehler in der Datei " + f.File("VELTS.TRS")) << size;
        EXPECT_EQ(f.Read("VELTS.TRD"), Words({2, 1, 3}));
    }
}

TEST(RunEngine, SystemsAboveTheRowLimitAreRefusedBeforeAnyWork) {
    const std::string three = "102", two = "1 2";
    struct Case {
        int threeWay, twoWay;
        bool refused;
    };
    // Ten three-way matches give 3^10 = 59049 rows, which a 16-bit row number can hold. An
    // eleventh makes 177147 and an added two-way match 118098, both above 65535.
    for (const Case& c :
         std::initializer_list<Case>{{10, 0, false}, {11, 0, true}, {10, 1, true}}) {
        engine::SystemRecord record = MakeSystemRecord({}, 4);
        record.matchCount = static_cast<std::uint16_t>(c.threeWay + c.twoWay);
        for (int m = 0; m < record.matchCount; ++m) {
            const std::string& columns = m < c.threeWay ? three : two;
            record.grid[m] = {columns[0], columns[1], columns[2]};
        }
        EngineFolder f;
        WriteEarlierResults(f);
        f.WriteSystemRecord(record);
        // No row of ten matches has thirteen 1s, so the accepted system finishes with a count of
        // zero.
        engine::RunEngine(MakeRequest("1", "13", "-1", "-1"), f.services);  // keeps no row
        if (c.refused) {
            EXPECT_EQ(f.Message(), kTooBig) << c.threeWay << " " << c.twoWay;
            EXPECT_EQ(f.Read("VELTS.TRD"), Words({2, 1, 3}));
        } else {
            EXPECT_EQ(f.Message(), "     0" + kSuccess);
        }
    }
}

TEST(RunEngine, OnlyExactlyTwoAndThreeReadTheReducedSystemBack) {
    struct Case {
        std::string mode;
        bool computes;
    };
    // The mode is compared as a whole text: a blank before or after the digit, an empty text or
    // another letter all lead to a computation.
    for (const Case& c : std::initializer_list<Case>{{"1", true},
                                                     {"", true},
                                                     {"x", true},
                                                     {"2 ", true},
                                                     {" 3", true},
                                                     {"2", false},
                                                     {"3", false}}) {
        EngineFolder f;
        f.Write("VELTS.TRD", Words({2, 1, 6}));
        f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
        engine::RunEngine(MakeRequest(c.mode), f.services);
        EXPECT_EQ(f.Message(), c.computes ? "     3" + kSuccess : kNotAvailable) << c.mode;
        EXPECT_EQ(f.Read("VELTS.TRD"), c.computes ? Words({3, 1, 3, 5}) : Words({2, 1, 6}));
    }
}

TEST(RunEngine, PrintAndWinnerCallsFailOnABadRowFile) {
    for (const std::string mode : {"2", "3"}) {
        EngineFolder f;
        f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
        engine::RunEngine(MakeRequest(mode), f.services);
        EXPECT_EQ(f.Message(), kOpenFailed + f.File("VELTS.TRD"));

        f.Write("VELTS.TRD", Words({3, 1, 2}));
        engine::RunEngine(MakeRequest(mode), f.services);
        EXPECT_EQ(f.Message(), "Lesefehler in der Datei " + f.File("VELTS.TRD"));

        // With both files now bad, the message names the system file, which shows that it is read
        // first.
        f.Write("VELTS.TRS", "");
        engine::RunEngine(MakeRequest(mode), f.services);
        EXPECT_EQ(f.Message(), "Lesefehler in der Datei " + f.File("VELTS.TRS"));
        EXPECT_FALSE(std::filesystem::exists(f.File("VELTS.BLD")));
    }
}

TEST(RunEngine, TheBellRingsOnPackedTimesBeforeTheReport) {
    struct Case {
        os::DateTime start, end;
        int bells;
    };
    // The results fit DOS packed time, hour * 2048 + minute * 32 + second / 2, with a bell above a
    // difference of 15: 31 seconds give 15 and 32 give 16. From 10:59:58 to 11:00:02 only four
    // seconds pass, but the values 22397 and 22529 differ by 132.
    for (const Case& c : std::initializer_list<Case>{
             {{2026, 3, 5, 10, 0, 0}, {2026, 3, 5, 10, 0, 20}, 0},
             {{2026, 3, 5, 10, 0, 0}, {2026, 3, 5, 10, 0, 40}, 1},
             {{2026, 3, 5, 10, 59, 58}, {2026, 3, 5, 11, 0, 2}, 1},
             {{2026, 3, 5, 10, 0, 0}, {2026, 3, 5, 10, 0, 31}, 0},
             {{2026, 3, 5, 10, 0, 0}, {2026, 3, 5, 10, 0, 32}, 1},
         }) {
        EngineFolder f;
        WriteEarlierResults(f);
        f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
        f.clock.Show({c.start, c.end});
        std::string reportAtBell;
        // The callback reads the report at the moment of ringing; finding the earlier one proves
        // that the bell comes first.
        f.speaker.onBell = [&] { reportAtBell = f.Read("VELTS.BLD"); };
        engine::RunEngine(MakeRequest(), f.services);
        EXPECT_EQ(f.speaker.bells, c.bells) << c.end.minute << ":" << c.end.second;
        if (c.bells) {
            EXPECT_EQ(reportAtBell, "earlier report\r\n");
        }
        EXPECT_EQ(f.Message(), "     3" + kSuccess);
    }
}

TEST(RunEngine, ARowFileThatCannotBeWrittenAfterTheReportIsNoSuccess) {
    EngineFolder f;
    // The directory blocks the row file, which is written after the report: the report is
    // complete, yet the message has to be the error.
    std::filesystem::create_directory(f.File("VELTS.TRD"));
    f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
    engine::RunEngine(MakeRequest(), f.services);
    EXPECT_EQ(f.Message(), kOpenFailed + f.File("VELTS.TRD"));
    EXPECT_EQ(f.Read("VELTS.BLD"), NineRowReport());
}

TEST(RunEngine, WithoutAMessageFileNothingIsTouched) {
    for (bool asFifo : {true, false}) {  // a FIFO that no one reads must not hold the call
        EngineFolder f;
        WriteEarlierResults(f);
        f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
        if (asFifo)
            ASSERT_EQ(mkfifo(f.File("VELTS.BMS").c_str(), 0644), 0);
        else
            std::filesystem::create_directory(f.File("VELTS.BMS"));
        // The message file is opened before any result is changed; when that fails, the call ends
        // and has no place to report it.
        engine::RunEngine(MakeRequest(), f.services);
        EXPECT_EQ(f.Read("VELTS.TRD"), Words({2, 1, 3}));
        EXPECT_EQ(f.Read("VELTS.BLD"), "earlier report\r\n");
    }
}

TEST(RunEngine, EachCallStartsAfreshAndLeavesNoMemoryBehind) {
    EngineFolder f;
    f.WriteSystemRecord(MakeSystemRecord({"102", "102"}));
    // The key is meant for the first call only. The second, on the same folder and heap, must
    // neither see it nor inherit a stopped state.
    f.keyboard.Press(os::kKeyEsc);
    engine::RunEngine(MakeRequest("1", "-1", "-1", "-1"), f.services);
    EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
    engine::RunEngine(MakeRequest(), f.services);
    EXPECT_EQ(f.Message(), "     3" + kSuccess);
    EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
}
