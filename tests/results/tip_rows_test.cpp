/*
 * Presses F6 in the running program and checks the report windows that open, their numbers and
 * what happens when memory runs short. SetUp writes the report file, loads its lines into the
 * state and then starts the program; a hook called at pauses collects the message boxes seen. The
 * window counter goes up even when the memory budget refuses the window, whereas a refusal for an
 * invalid result leaves it alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "program/viewers/report_loader.h"
#include "program/viewers/report_window.h"
#include "support/screen_text.h"
#include "support/shell_fixture.h"
#include "support/shown_message.h"

namespace results {
namespace {

namespace keys = ui::keys;

std::string Error(const char* utf8) {
    return testing_support::MessageOf("Error", cp437::FromUtf8(utf8));
}

struct TipRows : testing_support::ShellFixture, ::testing::Test {
    // Every message box seen while the script paused.
    std::vector<std::string> boxes;

    void SetUp() override {
        // The file has to exist before LoadReportLines reads it. Its three lines, the second one
        // empty, are what the window's rows are compared with.
        testing_support::WriteBytes(state.paths.report, "  Bericht\r\n\r\n  Zeile 3\r\n");
        program::LoadReportLines(state);
        Start();
        events.atPause = [this] {
            std::string box = testing_support::ShownMessage(testing_support::ScreenRows(screen));
            if (!box.empty()) boxes.push_back(box);
        };
    }
    // F6, and Enter for the box it may show.
    void PressF6() {
        Keys({keys::kF6});
        // Without this pause Enter would close the box before atPause could read it.
        events.script.Idle();
        Keys({keys::kEnter});
        RunScript();
    }
    std::vector<program::ReportWindow*> OutputWindows() const {
        return WindowsOf<program::ReportWindow>();
    }
};

TEST_F(TipRows, RefusedWithoutAValidResult) {
    state.lastResult.valid = false;
    PressF6();
    EXPECT_TRUE(OutputWindows().empty());
    EXPECT_EQ(state.lastResult.outputWindowCounter.Value(), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], Error("Tipreihenanzeige nicht möglich. Bitte neue Kürzung durchführen !"));
    EXPECT_EQ(speaker.log.size(), 5u);  // the error tone
    EXPECT_EQ(Windows(), 1);
}

TEST_F(TipRows, WindowsAreNumberedFromOneAgainAfterTheCounterIsReset) {
    state.lastResult.valid = true;
    PressF6();
    PressF6();
    PressF6();
    EXPECT_TRUE(boxes.empty());
    std::vector<program::ReportWindow*> windows = OutputWindows();
    ASSERT_EQ(windows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(windows[i]->Title(), std::to_string(i + 1) + ". AUSGABE");
        EXPECT_EQ(windows[i]->Number(), i + 1);
        EXPECT_EQ(windows[i]->Bounds(), (ui::Rect{0, 0, 80, 23}));
    }
    EXPECT_EQ(app->Desktop().Current(), windows[2]);
    EXPECT_EQ(Row(1, 34, 12), " 3. AUSGABE ");
    EXPECT_EQ(Row(2, 1, 10), "  Bericht ");
    EXPECT_EQ(Row(3, 1, 10), std::string(10, ' '));
    EXPECT_EQ(Row(4, 1, 10), "  Zeile 3 ");

    Keys({ui::keys::AltCode('1')});  // the window number selects the window
    RunScript();
    EXPECT_EQ(app->Desktop().Current(), windows[0]);
    EXPECT_EQ(Row(1, 34, 12), " 1. AUSGABE ");

    state.lastResult.outputWindowCounter.Reset();  // what every reduction run does
    PressF6();
    // The three earlier windows are still open, so two now carry the title 1. AUSGABE: numbering
    // follows the counter and not the open windows.
    ASSERT_EQ(OutputWindows().size(), 4u);
    EXPECT_EQ(OutputWindows()[3]->Title(), "1. AUSGABE");
}

TEST_F(TipRows, LowMemoryAfterTheWindowWarnsAndTheWindowStays) {
    state.lastResult.valid = true;
    std::size_t free = state.heap.FreeTotal();
    PressF6();
    // The difference is what one window costs. Charging free - window - 2047 leaves window + 2047
    // bytes, thus 2047 after opening, one below the limit of 2048.
    std::size_t window = free - state.heap.FreeTotal();
    Keys({keys::kAltF3});
    RunScript();
    ASSERT_EQ(state.heap.FreeTotal(), free);

    const std::string warning = "Error\n" + cp437::FromUtf8(
                                                "Speicherüberlauf !  Schliessen Sie\n"
                                                "die Ausgabefenstern bevor Sie ein\n"
                                                "neues eröffnen.");
    state.heap.Charge(free - window - 2047);  // 2047 bytes left once the window is open
    PressF6();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], warning);
    ASSERT_EQ(OutputWindows().size(), 1u);
    EXPECT_EQ(OutputWindows()[0]->Title(), "2. AUSGABE");

    // The close is just queued; PressF6 runs it ahead of F6, so the open window's memory is back
    // before the next one is made.
    Keys({keys::kAltF3});
    state.heap.Refund(1);  // 2048 bytes left: no warning
    PressF6();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(OutputWindows().size(), 1u);
}

TEST_F(TipRows, AWindowTheBudgetRefusesLeavesTheDesktopAsItWas) {
    state.lastResult.valid = true;
    Keys({keys::kF2});
    RunScript();
    // The info window is smaller than the desktop, so a zoom meant for the output window would
    // show in its bounds.
    ui::View* info = app->Desktop().Current();
    const ui::Rect infoBounds = info->Bounds();
    std::size_t free = state.heap.FreeTotal();
    PressF6();
    std::size_t window = free - state.heap.FreeTotal();
    Keys({keys::kAltF3});
    RunScript();

    // Leaves window - 1 bytes, one too few for the output window.
    state.heap.Charge(free - (window - 1));
    PressF6();
    EXPECT_TRUE(OutputWindows().empty());
    EXPECT_EQ(Windows(), 2);
    EXPECT_EQ(app->Desktop().Current(), info);
    EXPECT_EQ(info->Bounds(), infoBounds);                       // no zoom went to the window below
    EXPECT_EQ(state.lastResult.outputWindowCounter.Value(), 2);  // nothing is undone
}

}  // namespace
}  // namespace results
