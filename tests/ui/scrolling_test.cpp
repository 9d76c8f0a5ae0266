#include <gtest/gtest.h>

#include "platform/ui/core/keys.h"
#include "platform/ui/controls/scroller.h"
#include "platform/ui/views/window.h"
#include "support/ui_fixture.h"

namespace ui {
namespace {

using testing_support::UiFixture;

class Blank : public Scroller {
public:
    using Scroller::Scroller;
    void draw() override {}
};

struct ScrollFixture : UiFixture, ::testing::Test {
    ScrollBar* vertical = nullptr;
    ScrollBar* horizontal = nullptr;
    Blank* view = nullptr;
    void SetUp() override {
        start();
        // A 40 x 12 window: the view shows 38 x 10 of a 100 x 50 whole.
        auto window = std::make_unique<Window>(Rect{0, 0, 40, 12}, "S", 0);
        vertical = window->insert(std::make_unique<ScrollBar>(Rect{39, 1, 40, 11}));
        horizontal = window->insert(std::make_unique<ScrollBar>(Rect{1, 11, 39, 12}));
        view = window->insert(std::make_unique<Blank>(Rect{1, 1, 39, 11}, horizontal, vertical));
        view->setLimit(100, 50);
        app->desktop().insert(std::move(window));
    }
    Point after(std::uint16_t key) {
        events.keys({key});
        runScript();
        return view->delta();
    }
};

TEST_F(ScrollFixture, KeysTheFocusedViewLeavesMoveTheBars) {
    EXPECT_EQ(vertical->maximum(), 40);
    EXPECT_EQ(horizontal->maximum(), 62);
    EXPECT_EQ(after(keys::kDown), (Point{0, 1}));
    EXPECT_EQ(after(keys::kPgDn), (Point{0, 10}));
    EXPECT_EQ(after(keys::kCtrlPgDn), (Point{0, 40}));
    EXPECT_EQ(after(keys::kDown), (Point{0, 40}));
    EXPECT_EQ(after(keys::kRight), (Point{1, 40}));
    EXPECT_EQ(after(keys::kEnd), (Point{62, 40}));
    EXPECT_EQ(after(keys::kCtrlLeft), (Point{25, 40}));
    EXPECT_EQ(after(keys::kCtrlPgUp), (Point{25, 0}));
}

TEST_F(ScrollFixture, ArrowsTrackAndThumbAnswerTheMouse) {
    app->redraw();
    EXPECT_EQ(row(2, 39, 1), "\x1E");
    EXPECT_EQ(row(3, 39, 1), "\xFE");  // thumb at the top
    EXPECT_EQ(row(4, 39, 1), "\xB1");
    EXPECT_EQ(row(11, 39, 1), "\x1F");
    events.click({39, 11});  // down arrow
    events.click({39, 8});   // the track below the thumb: a page
    runScript();
    EXPECT_EQ(view->delta().y, 10);
    events.add(Event::Mouse(EventType::kMouseDown, {39, 4}));
    events.add(Event::Mouse(EventType::kMouseMove, {39, 6}));
    events.add(Event::Mouse(EventType::kMouseUp, {39, 30}));  // dragged past the end
    runScript();
    EXPECT_EQ(view->delta().y, 40);
    EXPECT_EQ(row(10, 39, 1), "\xFE");
}

}  // namespace
}  // namespace ui
