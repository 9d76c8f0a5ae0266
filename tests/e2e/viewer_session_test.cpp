// The text viewers in the real program: the help window as a user reads it, and the start
// that stops on the plain console when the help text is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/os/cp437.h"
#include "session_checks.h"
#include "support/temp_dir.h"
#include "tmux_session.h"

namespace e2e {
namespace {

// A help text of its own, so the test does not depend on the one shipped.
void WriteHelpText(const std::string& folder) {
    std::ofstream help(folder + "VELTS.HLP", std::ios::binary);
    for (int i = 1; i <= 100; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "Hilfezeile %03d\r\n", i);
        help << line;
    }
}

// The first line of the help window's inside, screen row 2.
bool FirstHelpLineIs(const std::vector<std::string>& rows, int number) {
    char line[32];
    std::snprintf(line, sizeof line, "Hilfezeile %03d", number);
    return rows.size() > 2 && rows[2].substr(1, 14) == line;
}

TEST(ViewerSession, HelpFillsTheDesktopAndScrollsByKeysWheelAndScrollBar) {
    TmuxSession::Options options;
    options.prepareProgramFolder = WriteHelpText;
    TmuxSession session(options);
    ASSERT_TRUE(session.WaitForText("Freier Speicher :"));
    DismissFirstEntry(session);
    session.Keys({"F1"});
    ASSERT_TRUE(session.WaitForText(" HILFE "));
    std::vector<std::string> rows = session.Screen();
    EXPECT_EQ(rows[1].substr(0, 5), cp437::FromUtf8("╔═[■]"));
    EXPECT_EQ(rows[1].substr(75), cp437::FromUtf8("[↕]═╗"));  // zoomed
    EXPECT_EQ(rows[23].substr(0, 3), cp437::FromUtf8("╚═◄"));
    EXPECT_EQ(rows[23].substr(77), cp437::FromUtf8("►─┘"));
    EXPECT_TRUE(FirstHelpLineIs(rows, 1));
    EXPECT_EQ(rows[22].substr(1, 14), "Hilfezeile 021");
    EXPECT_EQ(rows[2][79], '\x1E');   // ▲
    EXPECT_EQ(rows[22][79], '\x1F');  // ▼

    const struct {
        std::function<void()> act;
        int first;
    } steps[] = {
        {[&] { session.Keys({"Down"}); }, 2},     {[&] { session.Keys({"NPage"}); }, 22},
        {[&] { session.Wheel(40, 10, 2); }, 28},  {[&] { session.Wheel(40, 10, -1); }, 25},
        {[&] { session.Click(79, 22); }, 26},  // the down arrow
        {[&] { session.Click(79, 21); }, 46},  // the track below the thumb: a page
        {[&] { session.Click(79, 2); }, 45},  // the up arrow
        {[&] { session.Keys({"C-NPage"}); }, 80},  // the last page
        {[&] { session.Keys({"C-PPage"}); }, 1},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_TRUE(session.WaitFor([&](const auto& r) { return FirstHelpLineIs(r, step.first); }))
            << step.first;
    }

    session.Keys({"M-x"});
    ASSERT_TRUE(session.WaitForText("SESSION-DONE"));
    EXPECT_TRUE(Contains(session.Screen(), "VELTRON-EXIT=0"));
}

// The output windows show the last result: a new run replaces it, and an aborted one
// leaves none, so the windows over it (its report, its guarantee table) close when the run
// begins, and no window says "1. AUSGABE" of an earlier result beside the new result's.
TEST(ViewerSession, OutputWindowsCloseWhenTheirResultIsReplacedOrGone) {
    TmuxSession session({});
    DismissFirstEntry(session);
    const std::vector<std::string> fixed(5, "1");
    std::vector<std::string> system = {"102", "102", "10", "1", "02", "102"};
    system.insert(system.end(), fixed.begin(), fixed.end());
    TypeSystem(session, system);
    Answer(session, " AUSWAHL ", {"Enter"});
    Answer(session, kReduced, {"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(kReduced));
    session.Keys({"F6"});
    ASSERT_TRUE(session.WaitForText(" 1. AUSGABE "));
    session.Keys({"F8"});
    ASSERT_TRUE(session.WaitForText("Garantie über alle 108 "));
    ASSERT_TRUE(session.WaitForText(" 2. AUSGABE "));

    std::vector<std::string> fiveThreeWay(5, "102");
    fiveThreeWay.insert(fiveThreeWay.end(), 6, "1");
    TypeSystem(session, fiveThreeWay);
    Answer(session, " AUSWAHL ", {"Enter"});
    Answer(session, kReduced, {"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(kReduced));
    std::vector<std::string> rows = session.Screen();
    EXPECT_FALSE(Contains(rows, "AUSGABE"));
    EXPECT_EQ(rows[9].substr(35, 10), kEmblemTop);  // the base window alone
    session.Keys({"F8"});
    ASSERT_TRUE(session.WaitForText("Garantie über alle 243 "));
    EXPECT_TRUE(Contains(session.Screen(), " 1. AUSGABE "));

    TypeSystem(session, fiveThreeWay);
    Answer(session, " AUSWAHL ", {"Down", "Enter"});  // the maximum method, aborted
    Answer(session, " WARNUNG ", {"j"});
    ASSERT_TRUE(session.WaitForText("Versuch  : "));
    EXPECT_FALSE(Contains(session.Screen(), "Garantie"));  // gone while the run works
    session.Keys({"Escape"});
    Answer(session, "Benutzerabbruch !", {"Enter"});
    ASSERT_TRUE(session.WaitWithoutText("Benutzerabbruch !"));
    rows = session.Screen();
    EXPECT_FALSE(Contains(rows, "AUSGABE"));
    EXPECT_EQ(rows[9].substr(35, 10), kEmblemTop);
    ExpectCleanExit(session);
}

// Neither beside the program nor where an installed program has it.
TEST(ViewerSession, MissingHelpTextStopsOnThePlainConsole) {
    testing_support::TempDir dataHome;
    TmuxSession::Options options;
    options.programSubfolder = "bin/";
    options.prepareProgramFolder = [](const std::string& folder) {
        std::filesystem::remove(folder + "VELTS.HLP");
    };
    options.environment = {"XDG_DATA_HOME=" + dataHome.Path()};
    TmuxSession session(options);
    ASSERT_TRUE(session.WaitForText("SESSION-DONE"));
    std::vector<std::string> rows = session.Screen();
    const std::filesystem::path installed(session.ProgramFolder() + "../share/veltron/VELTS.HLP");
    std::string message = cp437::FromUtf8("Datei " + installed.lexically_normal().string() +
                                          " kann nicht geöffnet werden.");
    EXPECT_EQ(rows[0], message.append(80 - message.size(), ' '));
    EXPECT_EQ(rows[1].substr(0, 14), "VELTRON-EXIT=1");
    EXPECT_TRUE(Contains(rows, "TTY-COOKED"));
    EXPECT_EQ(
        session.Format("#{alternate_on} #{mouse_any_flag} #{mouse_button_flag} #{cursor_flag}"),
        "0 0 0 1");  // the program never took the terminal
}

}  // namespace
}  // namespace e2e
