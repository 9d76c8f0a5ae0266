// The reduction run on the memory screen: its refusals, the request each method makes, the
// order of its steps around the engine, and what it makes of the engine's verdict; with an
// engine stand-in that leaves a scripted verdict, and with the real engine.
#include "input/run_reduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "program/dialogs/progress_window.h"
#include "program/viewers/report_loader.h"
#include "program/viewers/report_window.h"
#include "results/output_window.h"
#include "results/tip_rows.h"
#include "support/dialog_picture.h"
#include "support/engine_folder.h"
#include "support/engine_messages.h"
#include "support/no_regular_file.h"
#include "support/screen_text.h"
#include "support/shown_message.h"
#include "support/temp_dir.h"

namespace input {
namespace {

using testing_support::MessageOf;
using testing_support::ReadBytes;
using testing_support::WriteBytes;
namespace keys = ui::keys;
using Method = engine::ReductionMethod;

const engine::EngineOutcome kSuccess{engine::OutcomeKind::kSuccess,
                                     "    42" + std::string(testing_support::kSuccessText), 42};

// A call that put no result in place.
engine::EngineOutcome Failure(engine::OutcomeKind kind, std::string message) {
    return {kind, std::move(message), std::nullopt};
}
const std::string kEarlierSystemRecord = "earlier system";
const std::string kEarlierReport = "earlier report\r\n";

std::string Error(std::string_view utf8) {
    return MessageOf("Error", cp437::FromUtf8(utf8));
}
std::string Information(std::string_view text) {
    return MessageOf("Information", text);
}
// The verdict of a new result, and below it, centred, what its rows cost at 0,50 EUR a row.
std::string Reduced(std::string_view verdict, std::string_view cost, std::string_view rows) {
    return Information(std::string(verdict) + "\r\x03" + "Einsatz " + std::string(cost) +
                       " EUR\r\x03" + std::string(rows) + " zu 0,50 EUR");
}
// The keys that fill the fields of a dialog one after the other, then press its Ok.
std::vector<std::uint16_t> Fields(std::initializer_list<const char*> texts) {
    std::vector<std::uint16_t> codes;
    for (const char* text : texts) {
        if (!codes.empty()) codes.push_back(keys::kTab);
        for (std::uint16_t code : testing_support::Typed(text)) codes.push_back(code);
    }
    codes.push_back(keys::kEnter);
    return codes;
}

struct RunReductionTest : testing_support::DialogFixture {
    // What the engine's stand-in found when it was entered.
    struct Entry {
        engine::EngineRequest request;
        engine::SystemRecord systemRecord;  // written aside for the engine
        bool earlierSystemRecordInPlace;
        int reportLines;
        bool resultsValid;
        bool progressWindowInFront;
        std::size_t reportWindows;
        std::vector<std::string> screen;
    };

    void SetUp() override {
        DialogFixture::SetUp();
        WriteBytes(state.paths.systemRecord, kEarlierSystemRecord);
        WriteBytes(state.paths.report, kEarlierReport);
        program::LoadReportLines(state);
        state.lastResult.valid = true;
        state.lastResult.reducedRowCount = 7;
        state.lastResult.outputWindowCounter.Next();
        scripted.emplace(Context());
        scripted->runEngine = [this](const engine::EngineRequest& request,
                                     engine::EngineServices&) {
            std::string bytes = request.newSystemRecord
                                    ? ReadBytes(request.newSystemRecord->TemporaryPath())
                                    : std::string();
            engine::SystemRecordBytes record{};
            std::copy_n(bytes.begin(), std::min(bytes.size(), record.size()), record.begin());
            entries.push_back(
                {request, engine::DecodeSystemRecord(record),
                 ReadBytes(state.paths.systemRecord) == kEarlierSystemRecord,
                 state.reportLines.Count(), state.lastResult.valid,
                 dynamic_cast<program::ProgressWindow*>(app->Desktop().Current()) != nullptr,
                 WindowsOf<program::ReportWindow>().size(), testing_support::ScreenRows(screen)});
            WriteBytes(state.paths.report, "new report\r\n");
            if (outcome) WriteBytes(MessageFile(), outcome->message);
            if (unreadableVerdict) {
                EXPECT_TRUE(testing_support::PutInPlace(testing_support::NoRegularFile::kFolder,
                                                        MessageFile()));
            }
            return outcome.value_or(engine::EngineOutcome{});
        };
    }

    // The system of the matches' columns, with the method preset in the selection dialog.
    void System(const std::vector<const char*>& matches, Method method = Method::kMinus1Fast) {
        // Each text gives one match's columns for 1, draw and 2, with a blank for an outcome not
        // covered. Columns beyond the given matches keep their old values but lie outside the
        // count.
        state.system.matchCount = static_cast<std::uint16_t>(matches.size());
        for (std::size_t m = 0; m < matches.size(); ++m)
            state.system.coverage[m] = {matches[m][0], matches[m][1], matches[m][2]};
        state.system.method = method;
        // Must come last: the number of multi-way matches, on which the refusals depend, is
        // derived from the count and columns set above.
        state.system.DeriveMultiWayData();
    }
    // Runs the command with the engine's stand-in, or the real engine; every pause of the
    // script notes the message box then on the screen.
    void Run(bool realEngine = false) {
        // One entry is added per pause, so the length of shown equals the number of queued boxes.
        // A test with several cases must clear it in between.
        events.atPause = [this] {
            shown.push_back(testing_support::ShownMessage(testing_support::ScreenRows(screen)));
        };
        RunReduction(realEngine ? Context() : *scripted);
    }
    // A box is on the screen: look at it, then close it with Enter.
    void Box() {
        // Only queues the two steps. The pause has to come before Enter, or the box would be
        // closed before its text is noted.
        Pause();
        Keys({keys::kEnter});
    }
    std::string MessageFile() const { return state.files.MakeProgramPath("VELTS.BMS"); }
    // For runs that end before the engine starts. The counter still at 1 is part of the proof, as
    // a run that goes through sets it back to 0.
    void ExpectNothingChanged() {
        EXPECT_TRUE(entries.empty());
        EXPECT_EQ(ReadBytes(state.paths.systemRecord), kEarlierSystemRecord);
        EXPECT_TRUE(state.lastResult.valid);
        EXPECT_EQ(state.lastResult.reducedRowCount, 7);
        EXPECT_EQ(state.reportLines.Line(0), "earlier report");
        EXPECT_EQ(state.lastResult.outputWindowCounter.Value(), 1);
    }

    std::optional<program::CommandContext> scripted;
    std::optional<engine::EngineOutcome> outcome = kSuccess;
    bool unreadableVerdict = false;
    std::vector<Entry> entries;
    std::vector<std::string> shown;  // the message box at each pause, if any
};

TEST_F(RunReductionTest, SystemsThatCannotBeReducedAreRefusedBeforeAnyDialog) {
    struct Case {
        const char* name;
        std::vector<const char*> matches;
        const char* message;
    };
    const Case cases[] = {
        {"no multi-way match",
         {"1  ", " 0 ", "  2"},
         "\x03"
         "Das System ist nicht reduzierbar !"},
        // Five two-way and seven three-way matches: 69984 rows, the least product above 65535.
        {"69984 rows",
         {"1 2", "1 2", "1 2", "1 2", "1 2", "102", "102", "102", "102", "102", "102", "102"},
         "\x03"
         "Das System ist zu groß !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        System(c.matches);
        // Cleared for each case, so that the first entry of the log is the tone of this refusal
        // and not of the one before.
        speaker.log.clear();
        // The refusal is the first thing on the screen, so no key for the selection dialog is
        // queued before it.
        Box();
        Run();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], Error(c.message));
        EXPECT_EQ(speaker.log.front(), "on 1000");  // the error tone
        ExpectNothingChanged();
    }
    // The count of the last case, 2^5 * 3^7 = 32 * 2187 = 69984, is kept although the system was
    // refused. It does not fit into 16 bits, so the field must be wider.
    EXPECT_EQ(state.lastResult.fullSystemRowCount, 69984);
}

TEST_F(RunReductionTest, EightTwoWayAndFiveThreeWayMatchesAreNotTooBig) {
    System({"1 2", "1 2", "1 2", "1 2", "1 2", "1 2", "1 2", "1 2", "102", "102", "102", "102",
            "102"});
    Keys({keys::kEnter});
    Box();
    Run();
    EXPECT_EQ(state.lastResult.fullSystemRowCount, 62208);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(shown, std::vector<std::string>{
                         Reduced(testing_support::kSuccessText, "21,00", "42 Reihen")});
}

TEST_F(RunReductionTest, MethodsThatCannotReduceOneMultiWayMatchAreRefusedAfterTheChoice) {
    for (Method method : {Method::kMinus2, Method::kBasicTip}) {
        SCOPED_TRACE(engine::MethodCode(method));
        shown.clear();
        // Only "102" is multi-way. That is enough to get past the first refusal, but not for these
        // two methods, which are known only once the selection is closed.
        System({"1  ", "102", " 0 "}, method);
        Keys({keys::kEnter});  // the method as it is preset
        Box();
        Run();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], Error(method == Method::kMinus2 ? "Keine MINUS2 Kürzung möglich !"
                                                            : "Keine Grundtipkürzung möglich !"));
        EXPECT_EQ(state.system.method, method);
        ExpectNothingChanged();
    }
}

TEST_F(RunReductionTest, ACancelledDialogEndsTheRunWithTheResultsKept) {
    struct Case {
        const char* name;
        Method method;
        std::vector<std::uint16_t> keys;
    };
    // The first Enter accepts the preset method and the second key answers the dialog that
    // follows. In the warning Enter alone does not go on; that takes the letter j, as the next
    // test shows.
    const Case cases[] = {
        {"selection", Method::kMinus2, {keys::kEsc}},
        {"warning answered with Enter", Method::kMinus1Maximum, {keys::kEnter, keys::kEnter}},
        {"warning left with Esc", Method::kMinus1Maximum, {keys::kEnter, keys::kEsc}},
        {"permutation picture", Method::kPermutation, {keys::kEnter, keys::kEsc}},
        {"class choice", Method::kBasicTip, {keys::kEnter, keys::kEsc}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three multi-way matches, so that neither of the refusals for a single one gets in before
        // the dialog to be cancelled.
        System({"102", "1 2", "10 "}, c.method);
        Keys(c.keys);
        Run();
        EXPECT_EQ(state.system.method, c.method);
        ExpectNothingChanged();
    }
}

TEST_F(RunReductionTest, EachMethodAsksTheEngineForItsReduction) {
    struct Case {
        const char* name;
        std::vector<const char*> matches;
        Method method;
        std::vector<std::uint16_t> keys;  // after the selection's Ok
        engine::PermutationCounts counts;
        std::optional<std::int16_t> basicTipClass;
    };
    // Every match here is multi-way. The permutation counts 2, 1 and 1 add up to the four matches,
    // while a field left empty counts as -1, like a negative number.
    const std::vector<const char*> four = {"1 2", "10 ", "102", " 02"};
    const std::vector<const char*> five = {"1 2", "10 ", "102", " 02", "102"};
    // Each request holds only its method's parameters.
    const Case cases[] = {
        {"fast", four, Method::kMinus1Fast, {}, {}, std::nullopt},
        {"maximum", four, Method::kMinus1Maximum, testing_support::Typed("j"), {}, std::nullopt},
        {"MINUS2", four, Method::kMinus2, {}, {}, std::nullopt},
        {"permutation",
         four,
         Method::kPermutation,
         Fields({"2", "1", "1"}),
         {2, 1, 1},
         std::nullopt},
        // Any negative count asks for any number.
        {"permutation, free counts",
         four,
         Method::kPermutation,
         Fields({"-5", "", "2"}),
         {-1, -1, 2},
         std::nullopt},
        {"basic tip, two multi-way matches", {"1 2", "1  ", "102"}, Method::kBasicTip, {}, {}, 1},
        {"basic tip, class 3",
         five,
         Method::kBasicTip,
         {keys::kDown, keys::kDown, keys::kEnter},
         {},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        entries.clear();
        // The class choice is preset from the state, so each case starts at class 1; two steps
        // down then lead to class 3.
        state.system.basicTipClass = 1;
        System(c.matches, c.method);
        Keys({keys::kEnter});
        Keys(c.keys);
        // Queued without a pause, since this test looks at the request and not at the box.
        Keys({keys::kEnter});  // the verdict's box
        Run();
        ASSERT_EQ(entries.size(), 1u);
        const engine::EngineRequest& request = entries[0].request;
        EXPECT_EQ(request.mode, engine::EngineMode::kCompute);
        EXPECT_EQ(request.permutationCounts.homeWins, c.counts.homeWins);
        EXPECT_EQ(request.permutationCounts.draws, c.counts.draws);
        EXPECT_EQ(request.permutationCounts.awayWins, c.counts.awayWins);
        // Methods other than the basic tip must leave the class empty, not 0 or the value kept in
        // the state.
        EXPECT_EQ(request.basicTipClass, c.basicTipClass);
        EXPECT_EQ(request.memoryView, Context().memoryView);
        ASSERT_NE(request.memoryView, nullptr);
        // The new record holds the system and its method; VELTS.TRS stays the earlier
        // one until the engine puts the record in place with its result.
        EXPECT_TRUE(entries[0].earlierSystemRecordInPlace);
        const engine::SystemRecord& record = entries[0].systemRecord;
        EXPECT_EQ(record.matchCount, c.matches.size());
        EXPECT_EQ(record.method, c.method);
        for (std::size_t m = 0; m < c.matches.size(); ++m)
            EXPECT_EQ(std::string(record.grid[m].begin(), record.grid[m].end()), c.matches[m]);
    }
}

TEST_F(RunReductionTest, TheEngineRunsUnderTheProgressWindowWithTheReportReleased) {
    System({"102", "102", "102"}, Method::kMinus2);
    Keys({keys::kEnter});
    Box();
    Run();
    ASSERT_EQ(entries.size(), 1u);
    const Entry& during = entries[0];
    EXPECT_EQ(during.reportLines, 0);
    EXPECT_FALSE(during.resultsValid);
    EXPECT_TRUE(during.progressWindowInFront);
    EXPECT_TRUE(testing_support::Contains(during.screen, " AUSFÜHRUNG "));
    EXPECT_TRUE(testing_support::Contains(during.screen, "MINUS2-Verfahren"));
    EXPECT_TRUE(testing_support::Contains(during.screen, "<ESC-Taste für Abbruch>"));

    // Afterwards: the window gone, the numbering started again, the new report loaded, the
    // count taken over and the rest of the verdict shown, the message file deleted.
    EXPECT_TRUE(WindowsOf<program::ProgressWindow>().empty());
    EXPECT_EQ(state.lastResult.outputWindowCounter.Value(), 0);
    EXPECT_EQ(state.reportLines.Count(), 1);
    EXPECT_EQ(state.reportLines.Line(0), "new report");
    EXPECT_EQ(shown, std::vector<std::string>{
                         Reduced(testing_support::kSuccessText, "21,00", "42 Reihen")});
    EXPECT_EQ(state.lastResult.reducedRowCount, 42);
    EXPECT_TRUE(state.lastResult.valid);
    EXPECT_FALSE(std::filesystem::exists(MessageFile()));
}

// The result's count comes from the engine's outcome, the text shown from VELTS.BMS without
// the count in front of it.
TEST_F(RunReductionTest, AnOutcomeWithARowCountIsASuccess) {
    struct Case {
        engine::EngineOutcome outcome;
        bool success;
        std::uint16_t count;
        std::string shown;
    };
    using engine::OutcomeKind;
    const std::string success(testing_support::kSuccessText);
    const std::string tooBig(testing_support::kNoMinus1Message);
    const Case cases[] = {
        {kSuccess, true, 42, Reduced(success, "21,00", "42 Reihen")},
        {{OutcomeKind::kSuccess, "     0" + success, 0},
         true,
         0,
         Reduced(success, "0,00", "0 Reihen")},
        {{OutcomeKind::kSuccess, "     1" + success, 1},
         true,
         1,
         Reduced(success, "0,50", "1 Reihe")},
        {{OutcomeKind::kSuccess, "   123", 123}, true, 123, Reduced("", "61,50", "123 Reihen")},
        {{OutcomeKind::kSuccess, "42", 42}, true, 42, Reduced("", "21,00", "42 Reihen")},
        {Failure(OutcomeKind::kUserAbort, "Benutzerabbruch !"), false, 0,
         Information("Benutzerabbruch !")},
        {Failure(OutcomeKind::kRefused, "       Abbruch !"), false, 0,
         Information("       Abbruch !")},
        // A message that begins with a number is no result without the engine's count.
        {Failure(OutcomeKind::kRefused, "    42Kurz"), false, 0, Information("    42Kurz")},
        {Failure(OutcomeKind::kRefused, tooBig), false, 0, Information(tooBig)},
        {Failure(OutcomeKind::kRefused, ""), false, 0, Information("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome.message);
        shown.clear();
        outcome = c.outcome;
        state.lastResult.valid = true;
        state.lastResult.reducedRowCount = 7;
        System({"1 2", "1 2"});
        Keys({keys::kEnter});
        Box();
        Run();
        EXPECT_EQ(state.lastResult.valid, c.success);
        EXPECT_EQ(state.lastResult.reducedRowCount, c.count);
        EXPECT_EQ(shown, std::vector<std::string>{c.shown});
        EXPECT_FALSE(std::filesystem::exists(MessageFile()));
    }
}

// The output windows show the last result: the run replaces it or, failing, leaves none, so
// they close before the engine works and do not come back; a run that ends before it
// begins keeps them.
TEST_F(RunReductionTest, OutputWindowsCloseWhenTheRunBegins) {
    struct Case {
        const char* name;
        std::vector<const char*> matches;
        std::vector<std::uint16_t> keys;
        std::optional<engine::EngineOutcome> outcome;  // none: the run does not begin
    };
    const Case cases[] = {
        {"success", {"102", "1 2"}, {keys::kEnter, keys::kEnter}, kSuccess},
        {"aborted",
         {"102", "1 2"},
         {keys::kEnter, keys::kEnter},
         Failure(engine::OutcomeKind::kUserAbort, "Benutzerabbruch !")},
        {"selection cancelled", {"102", "1 2"}, {keys::kEsc}, std::nullopt},
        {"not reducible", {"1  ", " 0 "}, {keys::kEnter}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        entries.clear();
        state.lastResult.valid = true;
        const std::size_t free = state.heap.FreeTotal();
        results::OpenOutputWindow(Context(), state.reportLines);
        auto table = std::make_unique<program::LineTable>(state.heap, 3);
        table->Append("Garantie");
        results::OpenOutputWindow(Context(), std::move(table));
        ASSERT_EQ(WindowsOf<program::ReportWindow>().size(), 2u);
        System(c.matches);
        outcome = c.outcome;
        Keys(c.keys);
        Run();
        if (!c.outcome) {
            EXPECT_TRUE(entries.empty());
            EXPECT_EQ(WindowsOf<program::ReportWindow>().size(), 2u);
            program::CloseReportWindows(app->Desktop());  // with the lines they own
            EXPECT_EQ(state.heap.FreeTotal(), free);
            continue;
        }
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].reportWindows, 0u);
        EXPECT_FALSE(testing_support::Contains(entries[0].screen, "AUSGABE"));
        EXPECT_TRUE(WindowsOf<program::ReportWindow>().empty());
    }
}

// A message file that is missing, or a folder in its place (no regular file: it can be
// neither opened nor deleted), is reported twice and leaves no result.
TEST_F(RunReductionTest, AMessageFileThatCannotBeOpenedIsReportedTwiceAndLeavesNoResult) {
    for (bool folderInItsPlace : {false, true}) {
        SCOPED_TRACE(folderInItsPlace ? "a folder in its place" : "missing");
        shown.clear();
        outcome.reset();
        unreadableVerdict = folderInItsPlace;
        state.lastResult.valid = true;
        state.lastResult.reducedRowCount = 7;
        System({"1 2", "1 2"});
        Keys({keys::kEnter});
        Box();
        Box();
        Run();
        const std::string path = MessageFile();
        EXPECT_EQ(shown, (std::vector<std::string>{Error("Fehler beim öffnen der Datei " + path),
                                                   Error("Datei " + path + " nicht gefunden.")}));
        EXPECT_FALSE(state.lastResult.valid);
        EXPECT_EQ(state.lastResult.reducedRowCount, 7);  // no verdict, so no count either
        EXPECT_EQ(state.reportLines.Line(0), "new report");
    }
}

TEST_F(RunReductionTest, TheRealEngineReducesAndACancelledRunAfterwardsKeepsTheResult) {
    System({"102", "102", "102"});
    Keys({keys::kEnter});
    Box();
    state.stakeCents = 125;  // the stake set in the options
    Run(true);
    EXPECT_EQ(shown, std::vector<std::string>{Information(
                         std::string(testing_support::kSuccessText) + "\r\x03"
                                                                      "Einsatz 7,50 EUR\r\x03"
                                                                      "6 Reihen zu 1,25 EUR")});
    EXPECT_TRUE(state.lastResult.valid);
    EXPECT_EQ(state.lastResult.reducedRowCount, 6);
    EXPECT_EQ(testing_support::RowFileRows(ReadBytes(state.paths.rowNumbers)),
              (std::vector<std::uint16_t>{1, 2, 3, 13, 14, 27}));
    EXPECT_EQ(state.reportLines.Line(3), "               Gesamtanzahl der Tipreihen : 27");
    EXPECT_FALSE(std::filesystem::exists(MessageFile()));

    shown.clear();
    Keys({keys::kEsc});
    Run(true);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(state.lastResult.valid);
    EXPECT_EQ(state.lastResult.reducedRowCount, 6);
    results::ShowTipRows(Context());  // the result can be viewed: a window, no refusal
    EXPECT_NE(Row(1).find("1. AUSGABE"), std::string::npos);
}

TEST_F(RunReductionTest, EscDuringTheRealEngineAbortsItWithTheEarlierResultsKept) {
    // Known row numbers, so that the check below can tell an untouched file from one the aborted
    // engine has written.
    WriteBytes(state.paths.rowNumbers, testing_support::Words({1, 5}));
    System({"102", "102", "102", "102", "102"});
    keyboard.Press(keys::kEsc, 10);  // seen at the engine's tenth poll
    Keys({keys::kEnter});
    Box();
    Run(true);
    EXPECT_EQ(shown, std::vector<std::string>{Information("Benutzerabbruch !")});
    // The files survive the abort, but the result does not become valid again: it was given up
    // before the engine started, and a verdict without a number sets the count to 0.
    EXPECT_FALSE(state.lastResult.valid);
    EXPECT_EQ(state.lastResult.reducedRowCount, 0);
    EXPECT_EQ(ReadBytes(state.paths.rowNumbers), testing_support::Words({1, 5}));
    EXPECT_EQ(state.reportLines.Line(0), "earlier report");
    // Shows that the engine took the Esc; a run that ended before its tenth poll would leave the
    // key waiting.
    EXPECT_EQ(keyboard.KeysLeft(), 0u);
}

// The real engine's maximum search under the progress window, a tenth of a second passing at
// every reading of the steady clock: while it runs, the window shows the size it tries, the
// sizes ruled out below it and the running time, from the first size at once to the
// covering's, a few times a second.
TEST_F(RunReductionTest, TheMaximumSearchShowsHowFarItHasGotWhileItRuns) {
    // The search's three lines, as on the screen (blank where a line is empty).
    struct Lines {
        std::string trying, tooSmall, time;
        bool operator==(const Lines&) const = default;
    };
    const auto lineOf = [](const std::vector<std::string>& rows, const std::string& label) {
        for (const std::string& row : rows)
            if (const std::size_t at = row.find(label); at != std::string::npos)
                return row.substr(at, row.find("  ", at + label.size()) - at);
        return std::string();
    };
    std::vector<Lines> shownLines;
    clock.StepSteadyBy(std::chrono::milliseconds(100));
    clock.atSteadyReading = [&] {
        const std::vector<std::string> rows = testing_support::ScreenRows(screen);
        const Lines now{lineOf(rows, "Versuch  : "), lineOf(rows, "Zu klein : "),
                        lineOf(rows, "Laufzeit : ")};
        if (!now.trying.empty() && (shownLines.empty() || !(shownLines.back() == now)))
            shownLines.push_back(now);
    };
    System({"102", "102", "1 2", "1 2", "1 2"}, Method::kMinus1Maximum);
    Keys({keys::kEnter});
    Keys(testing_support::Typed("j"));
    Box();
    Run(true);
    clock.atSteadyReading = nullptr;
    ASSERT_EQ(state.lastResult.reducedRowCount, 12);

    // Each size with the sizes below it from 9 ruled out; the sizes and the time only grow.
    const auto linesOf = [](int size, const std::string& time) {
        const std::string tooSmall = size == 9    ? ""
                                     : size == 10 ? "Zu klein : 9"
                                                  : "Zu klein : 9 - " + std::to_string(size - 1);
        return Lines{"Versuch  : " + std::to_string(size) + " Reihen", tooSmall, time};
    };
    ASSERT_GE(shownLines.size(), 3u);
    EXPECT_EQ(shownLines.front(), linesOf(9, "Laufzeit : 0:00:00"));
    int size = 9;
    for (std::size_t i = 1; i < shownLines.size(); ++i) {
        SCOPED_TRACE(i);
        const Lines& now = shownLines[i];
        while (size < 12 && now.trying != linesOf(size, now.time).trying) ++size;
        EXPECT_EQ(now, linesOf(size, now.time));
        EXPECT_EQ(now.time.substr(0, 16), "Laufzeit : 0:00:");
        EXPECT_GE(now.time, shownLines[i - 1].time);
    }
    EXPECT_EQ(size, 12);
    EXPECT_NE(shownLines.back().time, "Laufzeit : 0:00:00");
}

using RunReductionDeathTest = RunReductionTest;

TEST_F(RunReductionDeathTest, ASystemRecordFileThatCannotBeWrittenEndsTheProgram) {
    // The folder takes the place of the record written by SetUp. ASSERT stops the test if that
    // fails, since the run would then not end the program.
    ASSERT_TRUE(testing_support::PutInPlace(testing_support::NoRegularFile::kFolder,
                                            state.paths.systemRecord));
    System({"1 2", "1 2"});
    Keys({keys::kEnter});
    // The run happens in a child process, so its exit with code 5 does not end the test program,
    // and nothing it changes in memory reaches this fixture.
    EXPECT_EXIT(Run(), testing::ExitedWithCode(5), "");
}

}  // namespace
}  // namespace input
