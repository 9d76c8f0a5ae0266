#include <gtest/gtest.h>

#include "platform/os/heap_budget.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/views/group.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/views/window.h"
#include "support/ui_fixture.h"

namespace ui {
namespace {

using testing_support::RecordingView;
using testing_support::UiFixture;

TEST(ViewTree, KeysGoToPreProcessThenFocusedThenPostProcess) {
    std::vector<std::string> log;
    Group group({0, 0, 10, 10});
    auto* post = group.insert(std::make_unique<RecordingView>(Rect{0, 0, 1, 1}, "post", log));
    post->setOptions(of::kPostProcess);
    auto* focused = group.insert(std::make_unique<RecordingView>(Rect{1, 0, 2, 1}, "focused", log));
    focused->setOptions(of::kSelectable);
    auto* pre = group.insert(std::make_unique<RecordingView>(Rect{2, 0, 3, 1}, "pre", log));
    pre->setOptions(of::kPreProcess);
    focused->select();

    Event key = Event::Key(keys::kF1);
    group.handleEvent(key);
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "focused", "post"}));

    log.clear();
    auto* eater =
        group.insert(std::make_unique<RecordingView>(Rect{3, 0, 4, 1}, "eater", log, true));
    eater->setOptions(of::kSelectable);
    eater->select();
    Event command = Event::Command(200);
    group.handleEvent(command);
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "eater"}));
    EXPECT_EQ(command.what, EventType::kNothing);
}

TEST(ViewTree, BroadcastsReachEveryChildUntilOneAnswers) {
    std::vector<std::string> log;
    Group group({0, 0, 10, 10});
    group.insert(std::make_unique<RecordingView>(Rect{0, 0, 1, 1}, "a", log));
    group.insert(std::make_unique<RecordingView>(Rect{1, 0, 2, 1}, "b", log, true));
    group.insert(std::make_unique<RecordingView>(Rect{2, 0, 3, 1}, "c", log));
    Event broadcast = Event::Broadcast(300);
    group.handleEvent(broadcast);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(ViewTree, MouseGoesToTheFrontViewUnderThePointerOrToTheCapturingView) {
    std::vector<std::string> log;
    Group group({0, 0, 10, 10});
    auto* back = group.insert(std::make_unique<RecordingView>(Rect{0, 0, 5, 5}, "back", log));
    group.insert(std::make_unique<RecordingView>(Rect{2, 2, 6, 6}, "front", log));
    Event click = Event::Mouse(EventType::kMouseDown, {3, 3});
    group.handleEvent(click);
    Event beside = Event::Mouse(EventType::kMouseDown, {1, 1});
    group.handleEvent(beside);
    Event nowhere = Event::Mouse(EventType::kMouseDown, {8, 8});
    group.handleEvent(nowhere);
    EXPECT_EQ(log, (std::vector<std::string>{"front", "back"}));

    log.clear();
    back->setMouseCapture(true);
    Event drag = Event::Mouse(EventType::kMouseMove, {9, 9});
    group.handleEvent(drag);
    Event over = Event::Mouse(EventType::kMouseMove, {3, 3});
    group.handleEvent(over);
    back->setMouseCapture(false);
    Event after = Event::Mouse(EventType::kMouseMove, {3, 3});
    group.handleEvent(after);
    EXPECT_EQ(log, (std::vector<std::string>{"back", "back", "front"}));
}

TEST(ViewTree, FocusFollowsInsertionTabOrderAndRemoval) {
    std::vector<std::string> log;
    Group group({0, 0, 10, 10});
    group.setState(sf::kFocused, true);
    std::vector<View*> views;
    for (std::string name : {"a", "b", "label", "c"}) {
        auto* v = group.insert(std::make_unique<RecordingView>(Rect{0, 0, 1, 1}, name, log));
        if (name != "label") v->setOptions(of::kSelectable);
        views.push_back(v);
    }
    views[0]->select();
    EXPECT_TRUE(views[0]->state(sf::kFocused));
    group.selectNext(true);
    EXPECT_EQ(group.current(), views[1]);
    group.selectNext(true);  // the label is skipped
    EXPECT_EQ(group.current(), views[3]);
    group.selectNext(true);  // and round again
    EXPECT_EQ(group.current(), views[0]);
    group.selectNext(false);
    EXPECT_EQ(group.current(), views[3]);
    EXPECT_TRUE(views[3]->state(sf::kFocused));
    EXPECT_FALSE(views[0]->state(sf::kFocused | sf::kSelected));

    group.destroy(views[3]);
    EXPECT_EQ(group.current(), views[1]);  // the front-most selectable one left
}

TEST(ViewTree, ACoveredViewDrawsOnlyWhereItShows) {
    UiFixture f;
    Application& app = f.start();
    auto* lower = app.desktop().insert(std::make_unique<Window>(Rect{0, 0, 30, 10}, "LOWER", 0));
    app.desktop().insert(std::make_unique<Window>(Rect{10, 2, 40, 12}, "UPPER", 0));
    app.redraw();
    CellGrid before = f.screen.cells();
    lower->drawView();
    EXPECT_NE(f.row(3).find("UPPER"), std::string::npos);
    EXPECT_EQ(f.screen.cells(), before);
}

TEST(ViewTree, ViewsAreChargedToTheHeapBudgetWhileInTheTree) {
    os::HeapBudget budget(100'000);  // outlives the application, which refunds it at the end
    UiFixture f;
    Application& app = f.start({}, {}, &budget);
    std::size_t withBars = budget.freeTotal();
    EXPECT_LT(withBars, budget.total());

    auto* window = app.desktop().insert(std::make_unique<Window>(Rect{0, 0, 30, 10}, "W", 0));
    ASSERT_NE(window, nullptr);
    std::size_t withWindow = budget.freeTotal();
    EXPECT_GE(withBars - withWindow, sizeof(Window));  // the window and its frame
    app.desktop().destroy(window);
    EXPECT_EQ(budget.freeTotal(), withBars);

    os::HeapBudget tiny(budget.total() - withBars + sizeof(Window) / 2);
    UiFixture g;
    Application& cramped = g.start({}, {}, &tiny);
    std::size_t before = tiny.freeTotal();
    EXPECT_EQ(cramped.desktop().insert(std::make_unique<Window>(Rect{0, 0, 30, 10}, "W", 0)),
              nullptr);
    EXPECT_EQ(tiny.freeTotal(), before);
    EXPECT_EQ(cramped.desktop().current(), nullptr);
}

}  // namespace
}  // namespace ui
