#include "results/guarantee_command.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "program/viewers/report_window.h"
#include "support/reduced_system_fixture.h"
#include "support/shown_message.h"

namespace results {
namespace {

using testing_support::ReducedSystemFixture;
using testing_support::ShownMessage;
namespace keys = ui::keys;

// The four-match example of the help text, reduced by MINUS1 fast to seven rows.
const std::initializer_list<std::string_view> kFourMatches = {"102", "102", "1 2", " 02"};
// Numbers within the 3 x 3 x 2 x 2 = 36 rows of the full system, counted from 1.
const std::vector<std::uint16_t> kSevenRows = {1, 5, 8, 15, 22, 26, 35};

std::string Box(std::string_view title, const char* utf8) {
    return testing_support::MessageOf(title, cp437::FromUtf8(utf8));
}

struct Guarantee : ReducedSystemFixture, ::testing::Test {
    std::vector<program::ReportWindow*> OutputWindows() const {
        return WindowsOf<program::ReportWindow>();
    }
    // The guarantee command, and the screen drawn afterwards.
    void Show() {
        ShowGuarantee(Context());
        RunScript();
    }
};

TEST_F(Guarantee, OpensTheTableInANumberedOutputWindow) {
    Reduced(kFourMatches, kSevenRows);
    Start();
    const std::size_t free = state.heap.FreeTotal();
    Show();
    ASSERT_EQ(engine.requests.size(), 1u);
    EXPECT_EQ(engine.requests[0].mode, engine::EngineMode::kGuarantee);
    EXPECT_EQ(ProgressWindowInside(0), WaitOnly());
    EXPECT_FALSE(std::filesystem::exists(state.files.MakeProgramPath("VELTS.BMS")));

    ASSERT_EQ(OutputWindows().size(), 1u);
    EXPECT_EQ(OutputWindows()[0]->Title(), "1. AUSGABE");
    EXPECT_EQ(OutputWindows()[0]->Bounds(), (ui::Rect{0, 0, 80, 23}));
    EXPECT_EQ(Row(1, 34, 12), " 1. AUSGABE ");
    // Each kept row has 2 + 2 + 1 + 1 = 6 neighbours with one wrong outcome, so seven rows give 42
    // class 2 hits over 36 results, 1,2 on average. Rows 1 and 5 are neighbours of each other, the
    // other five kept rows have no kept neighbour: 36 - 5 = 31 results with a hit, or 86,1 %.
    const std::vector<std::pair<int, const char*>> rows = {
        {10, "  Garantie über alle 36 möglichen Ergebnisse des vollen Systems"},
        {14, "  Klasse  Richtige        Anzahl     Anteil  mindestens  im Mittel  höchstens"},
        {16, "       2         3            31     86,1 %           0        1,2          2"},
        {20, "  Garantie : in jedem Ergebnis mindestens Klasse 2 (3 Richtige)"},
    };
    for (const auto& [line, text] : rows) {
        // After the conversion the size equals the number of columns; the UTF-8 length would be
        // too large for lines with umlauts.
        const std::string shown = cp437::FromUtf8(text);
        EXPECT_EQ(Row(line, 1, static_cast<int>(shown.size())), shown) << line;
    }

    Show();  // a further window takes the next number
    ASSERT_EQ(OutputWindows().size(), 2u);
    EXPECT_EQ(OutputWindows()[1]->Title(), "2. AUSGABE");
    EXPECT_EQ(state.lastResult.outputWindowCounter.Value(), 2);

    Keys({keys::kAltF3, keys::kAltF3});  // closed, the windows give their lines back
    RunScript();
    EXPECT_EQ(state.heap.FreeTotal(), free);
}

TEST_F(Guarantee, RefusedInItsOwnWordsWithoutAValidResult) {
    Reduced(kFourMatches, kSevenRows);
    state.lastResult.valid = false;
    StartScripted({{keys::kEnter}});
    ShowGuarantee(Context());
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(ShownMessage(screens[0]),
              Box("Error", "Garantietabelle nicht möglich. Bitte neue Kürzung durchführen !"));
    EXPECT_EQ(speaker.log.size(), 5u);
    EXPECT_TRUE(engine.requests.empty());
    EXPECT_TRUE(OutputWindows().empty());
    EXPECT_EQ(state.lastResult.outputWindowCounter.Value(), 0);
}

TEST_F(Guarantee, TheEnginesVerdictWhenTheResultIsBroken) {
    Reduced(kFourMatches, {1, 37});  // a row the system does not have
    StartScripted({{keys::kEnter}});
    ShowGuarantee(Context());
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_NE(ShownMessage(screens[0]).find("passt nicht zum Mehrwegsystem."), std::string::npos);
    EXPECT_TRUE(OutputWindows().empty());
    EXPECT_EQ(state.lastResult.outputWindowCounter.Value(), 0);
}

TEST_F(Guarantee, LowMemoryAfterTheWindowWarnsAndTheWindowStays) {
    Reduced(kFourMatches, kSevenRows);
    Start();
    const std::size_t free = state.heap.FreeTotal();
    Show();
    // The first window measures what one costs, and closing it must return the whole amount.
    // Charging free - window - 2047 then leaves window + 2047 bytes for the second one.
    const std::size_t window = free - state.heap.FreeTotal();
    Keys({keys::kAltF3});
    RunScript();
    ASSERT_EQ(state.heap.FreeTotal(), free);

    state.heap.Charge(free - window - 2047);  // 2047 bytes left once the window is open
    std::vector<std::string> boxes;
    events.atPause = [&] { boxes.push_back(ShownMessage(testing_support::ScreenRows(screen))); };
    // The idle step makes a pause while the box is open, so atPause reads it before Enter closes
    // it.
    events.script.Idle();
    Keys({keys::kEnter});
    ShowGuarantee(Context());
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], "Error\n" + cp437::FromUtf8("Speicherüberlauf !  Schliessen Sie\n"
                                                    "die Ausgabefenstern bevor Sie ein\n"
                                                    "neues eröffnen."));
    ASSERT_EQ(OutputWindows().size(), 1u);
    // The window opened for measuring took number 1, and closing it does not give the number back.
    EXPECT_EQ(OutputWindows()[0]->Title(), "2. AUSGABE");
}

}  // namespace
}  // namespace results
