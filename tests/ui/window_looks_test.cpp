// What windows and menus look like beyond their own cells: the shadow they cast, and the
// frame that what they draw stays inside; and the double click on a title that zooms.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/terminal/double_click.h"
#include "platform/ui/views/window.h"
#include "support/ui_fixture.h"

namespace ui {
namespace {

using testing_support::UiFixture;

constexpr Attr kShadow = MakeAttr(kDarkGray, kBlack);
constexpr std::uint8_t kPattern = 0xB0;  // the desktop's background

// A window that fills its whole extent with one character, frame included.
class Flooding : public Window {
public:
    using Window::Window;
    void Draw() override {
        Window::Draw();
        for (int y = 0; y < Size().y; ++y) WriteChar(0, y, 'X', 0x1F, Size().x);
    }
};

// A view that covers more than the window's inside.
class Filler : public View {
public:
    using View::View;
    void Draw() override {
        for (int y = 0; y < Size().y; ++y) WriteChar(0, y, 'Y', 0x1F, Size().x);
    }
};

struct Looks : UiFixture, ::testing::Test {
    void SetUp() override { Start({{"~D~atei", {{"~E~ins", "", 0, 201}}}}); }
    Window* Open(Rect bounds) {
        return app->Desktop().Insert(std::make_unique<Window>(bounds, "W", 0));
    }
};

TEST_F(Looks, AWindowCastsItsShadowOnWhatLiesBelow) {
    Window* below = Open({0, 0, 40, 20});
    Open({10, 4, 30, 10});  // screen columns 10 to 29, rows 5 to 10
    app->Redraw();
    // Two columns to the right from the second row down, one row below from the third
    // column on; the characters below stay.
    for (Point cell : {Point{30, 6}, Point{31, 10}, Point{31, 11}, Point{12, 11}, Point{29, 11}}) {
        EXPECT_EQ(screen.Cell(cell.x, cell.y).attr, kShadow) << cell.x << "," << cell.y;
        EXPECT_EQ(screen.Cell(cell.x, cell.y).ch, ' ') << cell.x << "," << cell.y;
    }
    for (Point cell : {Point{30, 5}, Point{32, 8}, Point{11, 11}, Point{29, 12}})
        EXPECT_EQ(screen.Cell(cell.x, cell.y).attr, below->Color(Role::kPassiveFrame))
            << cell.x << "," << cell.y;
    // On the desktop, the pattern shows dark; the shadow moves with the window.
    app->Desktop().Remove(below);
    app->Redraw();
    EXPECT_EQ(screen.Cell(31, 8), (Cell{kPattern, kShadow}));
    EXPECT_EQ(screen.Cell(33, 8).attr, BarColor(BarRole::kDesktop));
}

TEST_F(Looks, AShadowStaysOnTheDesktop) {
    Open({50, 17, 80, 23});  // the desktop's bottom right corner
    app->Redraw();
    for (int x = 52; x < 80; ++x) EXPECT_NE(screen.Cell(x, 24).attr, kShadow) << x;
}

TEST_F(Looks, AnOpenMenuCastsItsShadow) {
    events.Keys({keys::AltCode('D')});
    RunScript();
    // The box: columns 1 to 8, rows 1 to 3.
    EXPECT_EQ(Row(2, 1, 8), cp437::FromUtf8("│ Eins │"));
    EXPECT_EQ(screen.Cell(9, 2), (Cell{kPattern, kShadow}));
    EXPECT_EQ(screen.Cell(10, 4), (Cell{kPattern, kShadow}));
    EXPECT_EQ(screen.Cell(3, 4), (Cell{kPattern, kShadow}));
    EXPECT_NE(screen.Cell(9, 1).attr, kShadow);
    EXPECT_NE(screen.Cell(2, 4).attr, kShadow);
}

TEST_F(Looks, WhatAWindowDrawsStaysInsideItsFrame) {
    app->Desktop().Insert(std::make_unique<Flooding>(Rect{0, 0, 16, 6}, "F", 0));
    Window* framed = Open({20, 0, 36, 6});
    framed->Insert(std::make_unique<Filler>(Rect{0, 0, 16, 6}));
    app->Redraw();
    for (int x : {0, 20}) {
        EXPECT_EQ(Row(1, x, 16).substr(0, 1), cp437::FromUtf8(x == 20 ? "╔" : "┌")) << x;
        EXPECT_EQ(Row(2, x, 16),
                  cp437::FromUtf8(x == 20 ? "║YYYYYYYYYYYYYY║" : "│XXXXXXXXXXXXXX│"));
        EXPECT_EQ(Row(6, x, 16).substr(0, 1), cp437::FromUtf8(x == 20 ? "╚" : "└")) << x;
    }
}

TEST_F(Looks, ADoubleClickOnTheTitleZoomsAndAnotherUnzooms) {
    Window* window = Open({10, 4, 30, 10});
    for (int round = 0; round < 2; ++round) {
        const Point title = window->MakeGlobal({window->Size().x / 2, 0});
        events.Add(Event::Mouse(EventType::kMouseDown, title));
        events.Add(Event::Mouse(EventType::kMouseUp, title));
        events.Add(Event::Mouse(EventType::kMouseDown, title, true));
        events.Add(Event::Mouse(EventType::kMouseUp, title));
        RunScript();
        EXPECT_EQ(window->Zoomed(), round == 0);
    }
    EXPECT_EQ(window->Bounds(), (Rect{10, 4, 30, 10}));
    // A double click inside the window is no zoom.
    events.Add(Event::Mouse(EventType::kMouseDown, {20, 7}, true));
    events.Add(Event::Mouse(EventType::kMouseUp, {20, 7}));
    RunScript();
    EXPECT_FALSE(window->Zoomed());
}

TEST(DoubleClicks, ASecondPressOnTheSameCellSoonAfterTheFirst) {
    using namespace std::chrono;
    const steady_clock::time_point t0{};
    struct Press {
        Point where;
        milliseconds at;
        bool isDouble;
    };
    const Press presses[] = {
        {{5, 5}, 0ms, false},
        {{5, 5}, 200ms, true},    // a double click
        {{5, 5}, 300ms, false},   // a third press starts anew
        {{5, 5}, 1000ms, false},  // too late for a pair with it
        {{6, 5}, 1100ms, false},  // elsewhere
        {{6, 5}, 1100ms + DoubleClicks::kInterval, true},
    };
    DoubleClicks clicks;
    for (const Press& p : presses)
        EXPECT_EQ(clicks.Press(p.where, t0 + p.at), p.isDouble) << p.at.count();
}

}  // namespace
}  // namespace ui
