/*
 * Drives windows through scripted mouse, keyboard and resize events and checks their bounds, their
 * state and the cells on the memory screen. A test queues events, runs the script until it is dry,
 * then looks at the result; several repeat this, each round starting from the bounds the last one
 * left. Mouse positions and Row count from the top of the screen, while Bounds counts from the
 * desktop, which begins one row lower. A window with its top at 3 thus has its title in screen row
 * 4.
 */
#include <gtest/gtest.h>

#include "platform/os/cp437.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/views/window.h"
#include "support/ui_fixture.h"

namespace ui {
namespace {

using testing_support::UiFixture;

Event Down(int x, int y) {
    return Event::Mouse(EventType::kMouseDown, {x, y});
}
Event Move(int x, int y) {
    return Event::Mouse(EventType::kMouseMove, {x, y});
}
Event Up(int x, int y) {
    return Event::Mouse(EventType::kMouseUp, {x, y});
}

struct WindowFixture : UiFixture, ::testing::Test {
    Window* window = nullptr;
    void SetUp() override {
        Start();
        // Desktop coordinates; the desktop begins in screen row 1.
        window = app->Desktop().Insert(std::make_unique<Window>(Rect{5, 3, 35, 13}, "W", 0));
    }
    // One child of the desktop is not a window and is left out of the count.
    int Windows() const { return static_cast<int>(app->Desktop().Children().size()) - 1; }
};

TEST_F(WindowFixture, FrameShowsTitleNumberIconsAndWhetherTheWindowIsActive) {
    auto* active = app->Desktop().Insert(std::make_unique<Window>(Rect{40, 0, 60, 6}, "T", 3));
    app->Desktop().Insert(std::make_unique<Window>(Rect{40, 10, 60, 16}, "T", 3));
    ASSERT_NE(active, nullptr);
    // The window inserted last would otherwise be the active one.
    active->Select();
    app->Redraw();
    EXPECT_EQ(Row(1, 40, 20), cp437::FromUtf8("╔═[■]═══ T ══3═[↑]═╗"));
    EXPECT_EQ(Row(2, 40, 20), cp437::FromUtf8("║                  ║"));
    EXPECT_EQ(Row(6, 40, 20), cp437::FromUtf8("╚═════════════════─┘"));
    // Without the zoom icon the number sits further right, at window column 17 instead of 13.
    EXPECT_EQ(Row(11, 40, 20), cp437::FromUtf8("┌─────── T ──────3─┐"));
    EXPECT_EQ(Row(16, 40, 20), cp437::FromUtf8("└──────────────────┘"));
    const Attr activeFrame = MakeAttr(kWhite, kBlue), icons = MakeAttr(kLightGreen, kBlue),
               passive = MakeAttr(kLightGray, kBlue);
    EXPECT_EQ(screen.Cell(40, 1).attr, activeFrame);
    EXPECT_EQ(screen.Cell(43, 1).attr, icons);  // ■
    EXPECT_EQ(screen.Cell(42, 1).attr, activeFrame);
    EXPECT_EQ(screen.Cell(56, 1).attr, icons);  // ↑
    EXPECT_EQ(screen.Cell(58, 6).attr, icons);  // the resize corner
    // A cell inside the active window: the interior keeps the passive colour.
    EXPECT_EQ(screen.Cell(45, 3).attr, passive);
    EXPECT_EQ(screen.Cell(40, 11).attr, passive);
}

TEST_F(WindowFixture, TitleRowDragsAndCornerResizesWithinTheDesktop) {
    events.Add(Down(20, 4));  // title row, window column 15
    events.Add(Move(25, 6));
    // The release counts as the last move: from (20, 4) to (30, 8) is 10 right and 4 down, so the
    // left edge goes from 5 to 15 and the top from 3 to 7.
    events.Add(Up(30, 8));
    RunScript();
    EXPECT_EQ(window->Bounds(), (Rect{15, 7, 45, 17}));

    events.Add(Down(44, 17));  // bottom right corner
    // Adds 6 columns and 2 rows, giving {15, 7, 51, 19}. The window is now 36 wide, so the next
    // drag stops with its left edge at 80 - 36 = 44.
    events.Add(Up(50, 19));
    events.Add(Down(30, 8));
    events.Add(Up(200, 8));  // dragged far right: stops at the desktop's edge
    RunScript();
    EXPECT_EQ(window->Bounds(), (Rect{44, 7, 80, 19}));

    events.Add(Down(79, 19));
    // The top left corner stays put and the size stops at 16 by 6.
    events.Add(Up(0, 0));  // as small as a window may be
    RunScript();
    EXPECT_EQ(window->Bounds(), (Rect{44, 7, 60, 13}));
}

TEST_F(WindowFixture, CloseAndZoomIconsActWhenReleasedOverThem) {
    events.Add(Down(8, 4));
    events.Add(Up(20, 10));  // released elsewhere: nothing happens
    RunScript();
    EXPECT_EQ(Windows(), 1);

    events.Add(Down(31, 4));  // zoom icon
    events.Add(Up(31, 4));
    RunScript();
    EXPECT_TRUE(window->Zoomed());
    // The icon lies 4 columns left of the window's right edge: 35 - 4 = 31 before, 80 - 4 = 76
    // when zoomed.
    events.Add(Down(76, 1));  // the icon of the zoomed window
    events.Add(Up(76, 1));
    RunScript();
    EXPECT_EQ(window->Bounds(), (Rect{5, 3, 35, 13}));

    events.Click({8, 4});
    RunScript();
    EXPECT_EQ(Windows(), 0);
}

TEST_F(WindowFixture, CloseAndZoomFromAControlActOnItsWindow) {
    window->Insert(std::make_unique<Button>(Rect{2, 2, 12, 4}, "Zoom", cm::kZoom, false));
    window->Insert(std::make_unique<Button>(Rect{2, 5, 12, 7}, "Close", cm::kClose, false));
    // Controls use window coordinates. With the window's corner at screen (5, 4), this button
    // covers columns 7 to 16 and rows 6 to 7.
    events.Click({8, 7});  // Zoom
    RunScript();
    EXPECT_TRUE(window->Zoomed());
    // The corner is now at (0, 1), so Close has moved from rows 9 and 10 to rows 6 and 7.
    events.Click({3, 7});  // Close, where the zoomed window has it now
    RunScript();
    EXPECT_EQ(Windows(), 0);
}

TEST_F(WindowFixture, CtrlF5MovesAndResizesByKeyboard) {
    events.Keys(
        {keys::kCtrlF5, keys::kRight, keys::kRight, keys::kRight, keys::kDown, keys::kDown});
    // With the second argument true the arrow resizes: the right edge goes from 38 to 40 and the
    // left stays at 8.
    events.Add(Event::Key(keys::kRight, true));
    events.Add(Event::Key(keys::kRight, true));
    events.Keys({keys::kEnter});
    RunScript();
    EXPECT_EQ(window->Bounds(), (Rect{8, 5, 40, 15}));
    EXPECT_FALSE(window->Sizing());

    // Esc restores the bounds from when this second round began, not those from before the first.
    events.Keys({keys::kCtrlF5, keys::kLeft, keys::kUp, keys::kEsc});
    RunScript();
    EXPECT_EQ(window->Bounds(), (Rect{8, 5, 40, 15}));
}

TEST_F(WindowFixture, AltAndTheNumberSelectANumberedWindow) {
    auto* first = app->Desktop().Insert(std::make_unique<Window>(Rect{0, 0, 20, 8}, "ONE", 1));
    auto* second = app->Desktop().Insert(std::make_unique<Window>(Rect{5, 2, 25, 10}, "TWO", 2));
    EXPECT_EQ(app->Desktop().Current(), second);
    events.Keys({keys::AltCode('1')});
    RunScript();
    EXPECT_EQ(app->Desktop().Current(), first);
    // The last child is the front-most, so selecting by number also raises the window.
    EXPECT_EQ(app->Desktop().Children().back().get(), first);
    EXPECT_NE(Row(1).find("ONE"), std::string::npos);
}

TEST_F(WindowFixture, ZoomedWindowsFollowTheScreenSizeOthersStayInside) {
    auto* zoomed = app->Desktop().Insert(std::make_unique<Window>(Rect{0, 0, 10, 10}, "Z", 0));
    zoomed->Zoom();
    window->Place({60, 15, 80, 23});
    events.Add(Event::Resize({100, 30}));
    RunScript();
    // The desktop is two rows shorter than the screen: 30 gives 28, and 20 gives 18.
    EXPECT_EQ(zoomed->Bounds(), (Rect{0, 0, 100, 28}));
    EXPECT_EQ(window->Bounds(), (Rect{60, 15, 80, 23}));

    events.Add(Event::Resize({60, 20}));
    RunScript();
    EXPECT_EQ(zoomed->Bounds(), (Rect{0, 0, 60, 18}));
    // Moved, not shrunk: 20 by 8 still fits in 60 by 18, so the left edge becomes 60 - 20 = 40 and
    // the top 18 - 8 = 10.
    EXPECT_EQ(window->Bounds(), (Rect{40, 10, 60, 18}));
}

}  // namespace
}  // namespace ui
