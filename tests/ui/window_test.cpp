#include <gtest/gtest.h>

#include "platform/os/cp437.h"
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
        start();
        // Desktop coordinates; the desktop begins in screen row 1.
        window = app->desktop().insert(std::make_unique<Window>(Rect{5, 3, 35, 13}, "W", 0));
    }
    int windows() const { return static_cast<int>(app->desktop().children().size()) - 1; }
};

TEST_F(WindowFixture, FrameShowsTitleNumberIconsAndWhetherTheWindowIsActive) {
    auto* active = app->desktop().insert(std::make_unique<Window>(Rect{40, 0, 60, 6}, "T", 3));
    app->desktop().insert(std::make_unique<Window>(Rect{40, 10, 60, 16}, "T", 3));
    ASSERT_NE(active, nullptr);
    active->select();
    app->redraw();
    EXPECT_EQ(row(1, 40, 20), cp437::FromUtf8("╔═[■]═══ T ══3═[↑]═╗"));
    EXPECT_EQ(row(2, 40, 20), cp437::FromUtf8("║                  ║"));
    EXPECT_EQ(row(6, 40, 20), cp437::FromUtf8("╚═════════════════─┘"));
    EXPECT_EQ(row(11, 40, 20), cp437::FromUtf8("┌─────── T ──────3─┐"));
    EXPECT_EQ(row(16, 40, 20), cp437::FromUtf8("└──────────────────┘"));
    const Attr activeFrame = MakeAttr(kWhite, kBlue), icons = MakeAttr(kLightGreen, kBlue),
               passive = MakeAttr(kLightGray, kBlue);
    EXPECT_EQ(screen.cell(40, 1).attr, activeFrame);
    EXPECT_EQ(screen.cell(43, 1).attr, icons);  // ■
    EXPECT_EQ(screen.cell(42, 1).attr, activeFrame);
    EXPECT_EQ(screen.cell(56, 1).attr, icons);  // ↑
    EXPECT_EQ(screen.cell(58, 6).attr, icons);  // the resize corner
    EXPECT_EQ(screen.cell(45, 3).attr, passive);
    EXPECT_EQ(screen.cell(40, 11).attr, passive);
}

TEST_F(WindowFixture, TitleRowDragsAndCornerResizesWithinTheDesktop) {
    events.add(Down(20, 4));  // title row, window column 15
    events.add(Move(25, 6));
    events.add(Up(30, 8));
    runScript();
    EXPECT_EQ(window->bounds(), (Rect{15, 7, 45, 17}));

    events.add(Down(44, 17));  // bottom right corner
    events.add(Up(50, 19));
    events.add(Down(30, 8));
    events.add(Up(200, 8));  // dragged far right: stops at the desktop's edge
    runScript();
    EXPECT_EQ(window->bounds(), (Rect{44, 7, 80, 19}));

    events.add(Down(79, 19));
    events.add(Up(0, 0));  // as small as a window may be
    runScript();
    EXPECT_EQ(window->bounds(), (Rect{44, 7, 60, 13}));
}

TEST_F(WindowFixture, CloseAndZoomIconsActWhenReleasedOverThem) {
    events.add(Down(8, 4));
    events.add(Up(20, 10));  // released elsewhere: nothing happens
    runScript();
    EXPECT_EQ(windows(), 1);

    events.add(Down(31, 4));  // zoom icon
    events.add(Up(31, 4));
    runScript();
    EXPECT_TRUE(window->zoomed());
    events.add(Down(76, 1));  // the icon of the zoomed window
    events.add(Up(76, 1));
    runScript();
    EXPECT_EQ(window->bounds(), (Rect{5, 3, 35, 13}));

    events.click({8, 4});
    runScript();
    EXPECT_EQ(windows(), 0);
}

TEST_F(WindowFixture, CtrlF5MovesAndResizesByKeyboard) {
    events.keys(
        {keys::kCtrlF5, keys::kRight, keys::kRight, keys::kRight, keys::kDown, keys::kDown});
    events.add(Event::Key(keys::kRight, true));
    events.add(Event::Key(keys::kRight, true));
    events.keys({keys::kEnter});
    runScript();
    EXPECT_EQ(window->bounds(), (Rect{8, 5, 40, 15}));
    EXPECT_FALSE(window->sizing());

    events.keys({keys::kCtrlF5, keys::kLeft, keys::kUp, keys::kEsc});
    runScript();
    EXPECT_EQ(window->bounds(), (Rect{8, 5, 40, 15}));
}

TEST_F(WindowFixture, AltAndTheNumberSelectANumberedWindow) {
    auto* first = app->desktop().insert(std::make_unique<Window>(Rect{0, 0, 20, 8}, "ONE", 1));
    auto* second = app->desktop().insert(std::make_unique<Window>(Rect{5, 2, 25, 10}, "TWO", 2));
    EXPECT_EQ(app->desktop().current(), second);
    events.keys({keys::AltCode('1')});
    runScript();
    EXPECT_EQ(app->desktop().current(), first);
    EXPECT_EQ(app->desktop().children().back().get(), first);
    EXPECT_NE(row(1).find("ONE"), std::string::npos);
}

TEST_F(WindowFixture, ZoomedWindowsFollowTheScreenSizeOthersStayInside) {
    auto* zoomed = app->desktop().insert(std::make_unique<Window>(Rect{0, 0, 10, 10}, "Z", 0));
    zoomed->zoom();
    window->place({60, 15, 80, 23});
    events.add(Event::Resize({100, 30}));
    runScript();
    EXPECT_EQ(zoomed->bounds(), (Rect{0, 0, 100, 28}));
    EXPECT_EQ(window->bounds(), (Rect{60, 15, 80, 23}));

    events.add(Event::Resize({60, 20}));
    runScript();
    EXPECT_EQ(zoomed->bounds(), (Rect{0, 0, 60, 18}));
    EXPECT_EQ(window->bounds(), (Rect{40, 10, 60, 18}));
}

}  // namespace
}  // namespace ui
