/*
 * Checks that each F1 opens one more zoomed help window, and that the windows share the loaded
 * lines but keep their own scroll positions. Keys are queued first and played by RunScript; the
 * screen rows and the window list are read afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "program/viewers/help_loader.h"
#include "program/viewers/help_window.h"
#include "support/shell_fixture.h"

namespace shell {
namespace {

namespace keys = ui::keys;

struct HelpCommand : testing_support::ShellFixture, ::testing::Test {
    // The help file has to be written before LoadHelpLines reads it.
    void SetUp() override {
        std::string text;
        for (int i = 1; i <= 40; ++i) text += "Hilfe " + std::to_string(i) + "\r\n";
        testing_support::WriteBytes(state.paths.help, text);
        program::LoadHelpLines(state);
        Start();
    }
    std::vector<program::HelpWindow*> HelpWindows() const {
        return WindowsOf<program::HelpWindow>();
    }
    // Leaves out the frame column on each side and the trailing blanks. For a blank row npos + 1
    // wraps to 0, which gives an empty string.
    std::string InsideRow(int y) const {
        std::string row = Row(y, 1, 78);
        return row.substr(0, row.find_last_not_of(' ') + 1);
    }
};

TEST_F(HelpCommand, F1OpensAFurtherZoomedHelpWindowEachTime) {
    Keys({keys::kF1});
    RunScript();
    ASSERT_EQ(HelpWindows().size(), 1u);
    EXPECT_EQ(app->Desktop().Current(), HelpWindows()[0]);
    EXPECT_EQ(HelpWindows()[0]->Bounds(), (ui::Rect{0, 0, 80, 23}));
    EXPECT_EQ(Row(1, 35, 9), "\xCD HILFE \xCD");
    EXPECT_EQ(InsideRow(2), "Hilfe 1");
    EXPECT_EQ(InsideRow(22), "Hilfe 21");

    Keys({keys::kPgDn, keys::kF1, keys::kF1});
    RunScript();
    std::vector<program::HelpWindow*> windows = HelpWindows();
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(Windows(), 4);  // beside the base window
    EXPECT_EQ(app->Desktop().Current(), windows[2]);
    EXPECT_EQ(windows[0]->Interior().Delta().y, 19);  // the last page

    std::size_t free = state.heap.FreeTotal();
    Keys({keys::kAltF3});
    RunScript();
    EXPECT_GT(state.heap.FreeTotal(), free);  // the closed window's charge came back
    ASSERT_EQ(HelpWindows().size(), 2u);
    EXPECT_EQ(HelpWindows()[1], windows[1]);
    EXPECT_EQ(state.helpLines.Count(), 40);
    EXPECT_EQ(InsideRow(2), "Hilfe 1");
    Keys({keys::kAltF3});
    RunScript();
    EXPECT_EQ(HelpWindows(), std::vector<program::HelpWindow*>{windows[0]});
    EXPECT_EQ(InsideRow(2), "Hilfe 20");  // as it was left
    EXPECT_EQ(InsideRow(22), "Hilfe 40");
}

}  // namespace
}  // namespace shell
