// The program in terminals of several kinds and under trouble: modified keys, damaged
// files, a terminal that goes away, signals, terminals with 8 colours or none.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/os/cp437.h"
#include "session_checks.h"
#include "support/machine_time.h"
#include "support/no_regular_file.h"
#include "support/shown_message.h"
#include "support/temp_dir.h"
#include "tmux_session.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

bool Started(const std::vector<std::string>& rows) {
    return StartPictureAt(rows, 80, 25);
}

// Everything but the clock.
std::vector<std::string> WithoutClock(std::vector<std::string> rows) {
    rows[0].replace(71, 8, 8, ' ');
    return rows;
}

TEST(TerminalFaults, ModifiedCursorKeysNeitherQuitNorOpenMenus) {
    // The keys that quit or opened menus under one description or another.
    const std::vector<std::string> keys = {"C-End",  "C-S-PPage", "C-IC",     "M-IC",
                                           "M-S-IC", "M-PPage",   "C-M-Down", "C-Up",
                                           "C-Home", "M-Home",    "C-M-Home", "C-S-Left"};
    for (const char* term : {"xterm-256color", "tmux-256color", "screen-256color"}) {
        SCOPED_TRACE(term);
        TmuxSession::Options options;
        options.term = term;
        TmuxSession session(options);
        ASSERT_TRUE(session.WaitFor(Started));
        DismissFirstEntry(session);
        const std::vector<std::string> before = WithoutClock(session.Screen());
        session.Keys(keys);
        session.Keys({"F2"});  // answered once every key before it has been read
        ASSERT_TRUE(session.WaitForText("VELTRON  Version 3.0"));
        session.Keys({"M-F3"});
        ASSERT_TRUE(session.WaitWithoutText("VELTRON  Version 3.0"));
        EXPECT_EQ(WithoutClock(session.Screen()), before);  // no menu, no further window
        ExpectCleanExit(session);
    }
}

// A FIFO as VELTS.TRD: a first start (no result file yet) does not open it and starts; with
// the last result to take over it cannot be opened, and the start ends as that open's
// failure ends.
TEST(TerminalFaults, AFifoAsTheRowNumberFileStartsOrEndsAtOnce) {
    for (bool withLastResult : {false, true}) {
        SCOPED_TRACE(withLastResult ? "with the last result" : "first start");
        TmuxSession::Options options;
        options.prepareProgramFolder = [withLastResult](const std::string& folder) {
            ASSERT_TRUE(testing_support::PutInPlace(testing_support::NoRegularFile::kFifo,
                                                    folder + "VELTS.TRD"));
            if (!withLastResult) return;
            for (const char* name : {"VELTS.BLD", "VELTS.TRS", "VELTS.TRG"})
                std::ofstream(folder + name) << "x";
        };
        TmuxSession session(options);
        if (withLastResult) {
            ASSERT_TRUE(session.WaitForText("SESSION-DONE", testing_support::ScaledToMachine(1s)));
            std::vector<std::string> rows = session.Screen();
            EXPECT_EQ(rows[0].substr(0, 19), "Runtime error 5 at ");
            EXPECT_TRUE(Contains(rows, "VELTRON-EXIT=5"));
        } else {
            ASSERT_TRUE(session.WaitFor(Started, testing_support::ScaledToMachine(1s)));
            ExpectCleanExit(session);
        }
    }
}

TEST(TerminalFaults, ATerminalThatGoesAwayEndsTheProgramThoughHangUpsAreIgnored) {
    TmuxSession::Options options;
    options.hangUpsIgnored = true;
    TmuxSession session(options);
    ASSERT_TRUE(session.WaitFor(Started));
    const int pid = session.ProgramPid();
    ASSERT_GT(pid, 0);
    session.CloseTerminal();
    EXPECT_TRUE(EndsWithin(pid, testing_support::ScaledToMachine(1s)));
}

// A terminal closed during a long computation, with hang-ups ignored: the computation
// stops as Esc stops it, leaving its verdict, and the program ends at once; keys typed
// just before, which the computation may read with the end, change nothing.
TEST(TerminalFaults, ATerminalThatGoesAwayDuringAComputationStopsItAndEndsTheProgram) {
    for (const std::vector<std::string>& typed : {std::vector<std::string>{}, {"x", "F2"}}) {
        SCOPED_TRACE(typed.size());
        TmuxSession::Options options;
        options.hangUpsIgnored = true;
        TmuxSession session(options);
        Answer(session, " EINGABEN ", {});
        for (int m = 1; m <= 5; ++m) session.Keys({"-l 102", "Tab"});
        session.Keys({"Enter"});
        Answer(session, " AUSWAHL ", {"Down", "Enter"});  // the maximum method
        Answer(session, " WARNUNG ", {"j"});
        ASSERT_TRUE(session.WaitForText("<ESC-Taste für Abbruch>"));
        const int pid = session.ProgramPid();
        ASSERT_GT(pid, 0);
        session.Keys(typed);
        session.CloseTerminal();
        EXPECT_TRUE(EndsWithin(pid, testing_support::ScaledToMachine(1s)));
        EXPECT_EQ(testing_support::ReadBytes(session.ProgramFolder() + "VELTS.BMS"),
                  "Benutzerabbruch !");
    }
}

// A terminal made smaller while a long run works: the run's keyboard polls see the new
// size, so the screen is drawn for it while the run goes on, the progress window in its
// middle; the box of the run's verdict (here its abort), the clock and the status line
// then stand where a start at that size has them.
TEST(TerminalFaults, ATerminalResizedDuringARunIsDrawnForItsNewSize) {
    TmuxSession::Options options;
    options.width = 120;
    options.height = 40;
    TmuxSession session(options);
    Answer(session, " EINGABEN ", {});
    for (int m = 1; m <= 5; ++m) session.Keys({"-l 102", "Tab"});
    session.Keys({"Enter"});
    Answer(session, " AUSWAHL ", {"Down", "Enter"});  // the maximum method: a long search
    Answer(session, " WARNUNG ", {"j"});
    ASSERT_TRUE(session.WaitForText("Versuch  : "));
    session.Resize(80, 25);
    // The progress window of eleven matches in the middle, as a run at this size has it.
    EXPECT_TRUE(session.WaitFor([](const std::vector<std::string>& rows) {
        return StartPictureAt(rows, 80, 25) && rows[5].substr(17, 5) == cp437::FromUtf8("╔═[■]") &&
               rows[15].substr(35, 23) == cp437::FromUtf8("<ESC-Taste für Abbruch>");
    }));
    session.Keys({"Escape"});
    ASSERT_TRUE(session.WaitForText("Benutzerabbruch !"));
    const std::vector<std::string> rows = session.Screen();
    EXPECT_TRUE(StartPictureAt(rows, 80, 25));
    // The 40 x 9 box in the middle of the 80 x 23 desktop.
    EXPECT_EQ(rows[8].substr(20, 5), cp437::FromUtf8("╔═[■]"));
    EXPECT_EQ(rows[8][59], '\xBB');  // ╗
    EXPECT_EQ(rows[16].substr(20, 1), cp437::FromUtf8("╚"));
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitWithoutText("Benutzerabbruch !"));
    ExpectCleanExit(session);
}

// Under a file-size limit a write beyond it fails as a full disk fails, and nothing ends
// the program by the limit's signal: a report of about 2 KB under a limit of 1 KB is the
// engine's write error, and the program goes on; a settings record under a limit of 0
// ends it with the I/O error report of a failed write.
TEST(TerminalFaults, AWriteBeyondTheFileSizeLimitFailsAsAWriteDoes) {
    struct Case {
        int blocks;
        const char* shown;
        const char* exit;
    };
    for (const Case& c : {Case{2, "Schreibfehler. ", "VELTRON-EXIT=0"},
                          Case{0, "Runtime error 101 at ", "VELTRON-EXIT=101"}}) {
        SCOPED_TRACE(c.blocks);
        TmuxSession::Options options;
        options.fileSizeBlocks = c.blocks;
        TmuxSession session(options);
        Answer(session, " EINGABEN ", {});
        for (int m = 1; m <= 5; ++m) session.Keys({"-l 102", "Tab"});
        session.Keys({"Enter"});  // saves the settings, then asks for the method
        if (c.blocks > 0) {
            Answer(session, " AUSWAHL ", {"Enter"});
            Answer(session, c.shown, {"Enter"});
            ASSERT_TRUE(session.WaitWithoutText(c.shown));
            session.Keys({"M-x"});
        }
        ExpectTerminalGivenBack(session);
        const std::vector<std::string> rows = session.Screen();
        EXPECT_TRUE(Contains(rows, c.exit));
        if (c.blocks == 0) {
            EXPECT_EQ(rows[0].substr(0, 21), c.shown);  // on a clean console
        }
    }
}

// The same write error with the program in a folder too deep for the box: the box shows
// the path's start, the cut and the name of the file that could not be written, VELTS.BLD.
TEST(TerminalFaults, AWriteErrorInADeepFolderShowsTheFileNameInTheBox) {
    TmuxSession::Options options;
    options.fileSizeBlocks = 2;
    options.programSubfolder =
        "Dokumente/Fussball/Toto-Systeme/Saison-2024-2025/Herbstrunde/Spieltag-11/Elferwette/";
    TmuxSession session(options);
    const std::string path = session.ProgramFolder() + "VELTS.BLD";
    ASSERT_GT(path.size(), 102u);
    Answer(session, " EINGABEN ", {});
    for (int m = 1; m <= 5; ++m) session.Keys({"-l 102", "Tab"});
    session.Keys({"Enter"});
    Answer(session, " AUSWAHL ", {"Enter"});
    ASSERT_TRUE(session.WaitForText("Schreibfehler."));
    const std::string shown = testing_support::ShownMessage(session.Screen());
    EXPECT_TRUE(shown.starts_with("Information\nSchreibfehler.\n" + path.substr(0, 34) + "\n"))
        << shown;
    EXPECT_NE(shown.find("..."), std::string::npos) << shown;
    EXPECT_TRUE(shown.ends_with("/VELTS.BLD")) << shown;
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitWithoutText("Schreibfehler."));
    ExpectCleanExit(session);
}

TEST(TerminalFaults, ASignalThatEndsTheProgramGivesTheTerminalBackFirst) {
    for (int signal : {SIGHUP, SIGQUIT, SIGTERM, SIGINT, SIGUSR1, SIGPIPE}) {
        SCOPED_TRACE(strsignal(signal));
        TmuxSession session({});
        ASSERT_TRUE(session.WaitFor(Started));
        ASSERT_EQ(kill(session.ProgramPid(), signal), 0);
        ASSERT_TRUE(session.WaitForText("SESSION-DONE", testing_support::ScaledToMachine(1s)));
        EXPECT_TRUE(Contains(session.Screen(), "VELTRON-EXIT=" + std::to_string(128 + signal)));
        ExpectTerminalGivenBack(session);
    }
}

// The Fenster menu open with its first item highlighted: the title in columns 11 to 19 of
// row 0, its hot letter in column 12; the box from column 11, the items' hot letters in
// column 13 of rows 2 and 3.
std::vector<std::vector<TmuxSession::StyledCell>> OpenMenuUnder(const char* term) {
    TmuxSession::Options options;
    options.term = term;
    TmuxSession session(options);
    EXPECT_TRUE(session.WaitFor(Started));
    DismissFirstEntry(session);
    session.Keys({"M-f"});
    EXPECT_TRUE(session.WaitForText("Grundfenster"));
    return session.StyledScreen();
}

TEST(TerminalFaults, EightColoursShowTheMenuInItsColours) {
    auto cells = OpenMenuUnder("screen");
    auto expect = [&](int x, int y, int foreground, int background, bool bold, const char* what) {
        const TmuxSession::StyledCell& cell = cells[y][x];
        EXPECT_EQ(cell.foreground, foreground) << what;
        EXPECT_EQ(cell.background, background) << what;
        EXPECT_EQ(cell.bold, bold) << what;
    };
    constexpr int kBlack = 0, kRed = 1, kGreen = 2, kCyan = 6, kWhite = 7;
    expect(6, 0, kBlack, kWhite, false, "menu bar");
    expect(5, 0, kRed, kWhite, false, "hot letter");
    expect(15, 0, kBlack, kGreen, false, "open title");
    expect(12, 0, kRed, kGreen, false, "hot letter of the open title");
    expect(13, 2, kRed, kGreen, false, "hot letter of the highlighted item");
    expect(16, 2, kBlack, kGreen, false, "highlighted item");
    expect(16, 3, kBlack, kWhite, false, "item");
    expect(13, 3, kRed, kWhite, false, "hot letter of an item");
    expect(0, 1, kWhite, kCyan, true, "active frame of the base window");
    expect(40, 24, kBlack, kWhite, false, "status line");
}

TEST(TerminalFaults, MonochromeShowsTheSelectedItemReversedAndHotLettersBold) {
    auto cells = OpenMenuUnder("vt100");
    auto expect = [&](int x, int y, bool bold, bool reverse, const char* what) {
        EXPECT_EQ(cells[y][x].bold, bold) << what;
        EXPECT_EQ(cells[y][x].reverse, reverse) << what;
        EXPECT_EQ(cells[y][x].foreground, -1) << what;
    };
    expect(6, 0, false, false, "menu bar");
    expect(5, 0, true, false, "hot letter");
    expect(15, 0, false, true, "open title");
    expect(12, 0, true, true, "hot letter of the open title");
    expect(13, 2, true, true, "hot letter of the highlighted item");
    expect(16, 2, false, true, "highlighted item");
    expect(16, 3, false, false, "item");
    expect(13, 3, true, false, "hot letter of an item");
}

TEST(TerminalFaults, ADoubleClickOnTheTitleZoomsTheWindow) {
    TmuxSession session({});
    ASSERT_TRUE(session.WaitFor(Started));
    DismissFirstEntry(session);
    session.Keys({"F2"});
    ASSERT_TRUE(session.WaitForText("VELTRON  Version 3.0"));
    session.Click(40, 5);  // the info window's title row
    session.Click(40, 5);
    ASSERT_TRUE(session.WaitFor([](const std::vector<std::string>& rows) {
        return rows[1].substr(0, 5) == cp437::FromUtf8("╔═[■]") && Contains(rows, " INFO ");
    }));
    ExpectCleanExit(session);
}

}  // namespace
}  // namespace e2e
