/*
 * Checks how a Group hands events to its children and moves the focus among them, how a covered
 * window is clipped, and how views are paid for from a heap budget. In the event tests several
 * RecordingViews share one log, so the order of names in it is the order of delivery; a view built
 * with a final true also clears the event. Those tests and the focus test drive a Group directly.
 * The last two start an Application, because they look at the memory screen or at the budget given
 * to Start.
 */
#include <gtest/gtest.h>

#include "platform/os/heap_budget.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/views/group.h"
#include "platform/ui/views/window.h"
#include "support/ui_fixture.h"

namespace ui {
namespace {

using testing_support::RecordingView;
using testing_support::UiFixture;

TEST(ViewTree, KeysGoToPreProcessThenFocusedThenPostProcess) {
    std::vector<std::string> log;
    Group group({0, 0, 10, 10});
    // The views go in as post, focused, pre, the reverse of the expected log, so insertion order
    // alone cannot pass this test.
    auto* post = group.Insert(std::make_unique<RecordingView>(Rect{0, 0, 1, 1}, "post", log));
    post->SetOptions(of::kPostProcess);
    auto* focused = group.Insert(std::make_unique<RecordingView>(Rect{1, 0, 2, 1}, "focused", log));
    focused->SetOptions(of::kSelectable);
    auto* pre = group.Insert(std::make_unique<RecordingView>(Rect{2, 0, 3, 1}, "pre", log));
    pre->SetOptions(of::kPreProcess);
    focused->Select();

    Event key = Event::Key(keys::kF1);
    group.HandleEvent(key);
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "focused", "post"}));

    log.clear();
    // The eater becomes current in place of the focused view, which therefore gets nothing. It
    // clears the command, so the post-process view is not reached either.
    auto* eater =
        group.Insert(std::make_unique<RecordingView>(Rect{3, 0, 4, 1}, "eater", log, true));
    eater->SetOptions(of::kSelectable);
    eater->Select();
    Event command = Event::Command(200);
    group.HandleEvent(command);
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "eater"}));
    EXPECT_EQ(command.what, EventType::kNothing);
}

TEST(ViewTree, BroadcastsReachEveryChildUntilOneAnswers) {
    std::vector<std::string> log;
    Group group({0, 0, 10, 10});
    group.Insert(std::make_unique<RecordingView>(Rect{0, 0, 1, 1}, "a", log));
    // b clears the broadcast, so c, inserted after it, is not reached.
    group.Insert(std::make_unique<RecordingView>(Rect{1, 0, 2, 1}, "b", log, true));
    group.Insert(std::make_unique<RecordingView>(Rect{2, 0, 3, 1}, "c", log));
    Event broadcast = Event::Broadcast(300);
    group.HandleEvent(broadcast);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(ViewTree, MouseGoesToTheFrontViewUnderThePointerOrToTheCapturingView) {
    std::vector<std::string> log;
    Group group({0, 0, 10, 10});
    auto* back = group.Insert(std::make_unique<RecordingView>(Rect{0, 0, 5, 5}, "back", log));
    group.Insert(std::make_unique<RecordingView>(Rect{2, 2, 6, 6}, "front", log));
    // Both views cover (3, 3), and the one inserted later lies in front. Only back covers (1, 1)
    // and neither covers (8, 8), so three clicks leave two entries.
    Event click = Event::Mouse(EventType::kMouseDown, {3, 3});
    group.HandleEvent(click);
    Event beside = Event::Mouse(EventType::kMouseDown, {1, 1});
    group.HandleEvent(beside);
    Event nowhere = Event::Mouse(EventType::kMouseDown, {8, 8});
    group.HandleEvent(nowhere);
    EXPECT_EQ(log, (std::vector<std::string>{"front", "back"}));

    log.clear();
    // Capture overrides the position: (9, 9) is outside back, and at (3, 3) front covers it, yet
    // both moves go to back.
    back->SetMouseCapture(true);
    Event drag = Event::Mouse(EventType::kMouseMove, {9, 9});
    group.HandleEvent(drag);
    Event over = Event::Mouse(EventType::kMouseMove, {3, 3});
    group.HandleEvent(over);
    back->SetMouseCapture(false);
    Event after = Event::Mouse(EventType::kMouseMove, {3, 3});
    group.HandleEvent(after);
    EXPECT_EQ(log, (std::vector<std::string>{"back", "back", "front"}));
}

TEST(ViewTree, FocusFollowsInsertionTabOrderAndRemoval) {
    std::vector<std::string> log;
    Group group({0, 0, 10, 10});
    // The group has no owner here to pass the focus down, so the test sets the state itself.
    group.SetState(sf::kFocused, true);
    std::vector<View*> views;
    for (std::string name : {"a", "b", "label", "c"}) {
        auto* v = group.Insert(std::make_unique<RecordingView>(Rect{0, 0, 1, 1}, name, log));
        if (name != "label") v->SetOptions(of::kSelectable);
        views.push_back(v);
    }
    views[0]->Select();
    EXPECT_TRUE(views[0]->State(sf::kFocused));
    group.SelectNext(true);
    EXPECT_EQ(group.Current(), views[1]);
    group.SelectNext(true);  // the label is skipped
    EXPECT_EQ(group.Current(), views[3]);
    group.SelectNext(true);  // and round again
    EXPECT_EQ(group.Current(), views[0]);
    group.SelectNext(false);
    EXPECT_EQ(group.Current(), views[3]);
    EXPECT_TRUE(views[3]->State(sf::kFocused));
    EXPECT_FALSE(views[0]->State(sf::kFocused | sf::kSelected));

    // Tab order would go from c round to a; removal picks b instead.
    group.Destroy(views[3]);
    EXPECT_EQ(group.Current(), views[1]);  // the front-most selectable one left
}

TEST(ViewTree, ACoveredViewDrawsOnlyWhereItShows) {
    UiFixture f;
    Application& app = f.Start();
    auto* lower = app.Desktop().Insert(std::make_unique<Window>(Rect{0, 0, 30, 10}, "LOWER", 0));
    app.Desktop().Insert(std::make_unique<Window>(Rect{10, 2, 40, 12}, "UPPER", 0));
    app.Redraw();
    // The windows overlap in columns 10 to 29 and screen rows 3 to 10. LOWER's right edge at
    // column 29, if painted there, would make the grids differ.
    CellGrid before = f.screen.Cells();
    lower->DrawView();
    EXPECT_NE(f.Row(3).find("UPPER"), std::string::npos);
    EXPECT_EQ(f.screen.Cells(), before);
}

TEST(ViewTree, ViewsAreChargedToTheHeapBudgetWhileInTheTree) {
    os::HeapBudget budget(100'000);  // outlives the application, which refunds it at the end
    UiFixture f;
    Application& app = f.Start({}, {}, &budget);
    std::size_t withBars = budget.FreeTotal();
    EXPECT_LT(withBars, budget.Total());

    auto* window = app.Desktop().Insert(std::make_unique<Window>(Rect{0, 0, 30, 10}, "W", 0));
    ASSERT_NE(window, nullptr);
    std::size_t withWindow = budget.FreeTotal();
    EXPECT_GE(withBars - withWindow, sizeof(Window));  // the window and its frame
    app.Desktop().Destroy(window);
    EXPECT_EQ(budget.FreeTotal(), withBars);

    // Room for the application's own views plus half a Window. If those took 3,000 bytes and a
    // Window 400, the budget would be 3,200 with 200 free, too little for the insertion.
    os::HeapBudget tiny(budget.Total() - withBars + sizeof(Window) / 2);
    UiFixture g;
    Application& cramped = g.Start({}, {}, &tiny);
    std::size_t before = tiny.FreeTotal();
    EXPECT_EQ(cramped.Desktop().Insert(std::make_unique<Window>(Rect{0, 0, 30, 10}, "W", 0)),
              nullptr);
    EXPECT_EQ(tiny.FreeTotal(), before);
    EXPECT_EQ(cramped.Desktop().Current(), nullptr);
}

}  // namespace
}  // namespace ui
