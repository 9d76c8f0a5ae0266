/*
 * Checks how a scroller's offset follows keys, the mouse and the wheel through its two scroll
 * bars. A blank view sits in a window with the bars on its right and bottom frame; the tests feed
 * events through the loop and read the offset. It carries over from one run to the next within a
 * test, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "platform/ui/controls/scroller.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/views/window.h"
#include "support/ui_fixture.h"

namespace ui {
namespace {

using testing_support::UiFixture;

class Blank : public Scroller {
public:
    using Scroller::Scroller;
    void Draw() override {}
};

struct ScrollFixture : UiFixture, ::testing::Test {
    ScrollBar* vertical = nullptr;
    ScrollBar* horizontal = nullptr;
    Blank* view = nullptr;
    void SetUp() override {
        Start();
        // A 40 x 12 window: the view shows 38 x 10 of a 100 x 50 whole.
        auto window = std::make_unique<Window>(Rect{0, 0, 40, 12}, "S", 0);
        // The bars go in before the view because its constructor takes pointers to them. Moving
        // the window's unique_ptr to the desktop leaves the objects in place, so the raw pointers
        // stay usable.
        vertical = window->Insert(std::make_unique<ScrollBar>(Rect{39, 1, 40, 11}));
        horizontal = window->Insert(std::make_unique<ScrollBar>(Rect{1, 11, 39, 12}));
        view = window->Insert(std::make_unique<Blank>(Rect{1, 1, 39, 11}, horizontal, vertical));
        view->SetLimit(100, 50);
        app->Desktop().Insert(std::move(window));
    }
    Point After(std::uint16_t key) {
        events.Keys({key});
        RunScript();
        return view->Delta();
    }
};

TEST_F(ScrollFixture, KeysTheFocusedViewLeavesMoveTheBars) {
    // The whole less the visible part: 50 - 10 = 40 and 100 - 38 = 62.
    EXPECT_EQ(vertical->Maximum(), 40);
    EXPECT_EQ(horizontal->Maximum(), 62);
    EXPECT_EQ(After(keys::kDown), (Point{0, 1}));
    // A page is the visible size less one: 1 + 9 = 10 here, and 62 - 37 = 25 for Ctrl-Left below.
    EXPECT_EQ(After(keys::kPgDn), (Point{0, 10}));
    EXPECT_EQ(After(keys::kCtrlPgDn), (Point{0, 40}));
    EXPECT_EQ(After(keys::kDown), (Point{0, 40}));
    EXPECT_EQ(After(keys::kRight), (Point{1, 40}));
    EXPECT_EQ(After(keys::kEnd), (Point{62, 40}));
    EXPECT_EQ(After(keys::kCtrlLeft), (Point{25, 40}));
    EXPECT_EQ(After(keys::kCtrlPgUp), (Point{25, 0}));
}

TEST_F(ScrollFixture, ArrowsTrackAndThumbAnswerTheMouse) {
    app->Redraw();
    // The desktop starts below the menu bar, so the bar's window rows 1 to 10 are screen rows 2 to
    // 11.
    EXPECT_EQ(Row(2, 39, 1), "\x1E");
    EXPECT_EQ(Row(3, 39, 1), "\xFE");  // thumb at the top
    EXPECT_EQ(Row(4, 39, 1), "\xB1");
    EXPECT_EQ(Row(11, 39, 1), "\x1F");
    events.Click({39, 11});  // down arrow
    events.Click({39, 8});   // the track below the thumb: a page
    RunScript();
    EXPECT_EQ(view->Delta().y, 10);
    events.Add(Event::Mouse(EventType::kMouseDown, {39, 4}));
    events.Add(Event::Mouse(EventType::kMouseMove, {39, 6}));
    events.Add(Event::Mouse(EventType::kMouseUp, {39, 30}));  // dragged past the end
    RunScript();
    EXPECT_EQ(view->Delta().y, 40);
    EXPECT_EQ(Row(10, 39, 1), "\xFE");
}

TEST_F(ScrollFixture, WheelNotchesMoveThreeStepsWhereThePointerIs) {
    events.Add(Event::Wheel({10, 5}, 1));  // over the view: its vertical bar
    events.Add(Event::Wheel({10, 5}, 1));
    events.Add(Event::Wheel({10, 5}, -1));
    RunScript();
    EXPECT_EQ(view->Delta(), (Point{0, 3}));
    events.Add(Event::Wheel({10, 12}, 1));  // over the horizontal bar
    // The first notch takes 3 back to 0; the second must stop there.
    events.Add(Event::Wheel({39, 5}, -1));  // over the vertical bar
    events.Add(Event::Wheel({39, 5}, -1));
    RunScript();
    EXPECT_EQ(view->Delta(), (Point{3, 0}));
    events.Add(Event::Wheel({60, 5}, 1));  // beside the window: nothing moves
    RunScript();
    EXPECT_EQ(view->Delta(), (Point{3, 0}));
}

}  // namespace
}  // namespace ui
