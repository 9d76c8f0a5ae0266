/*
 * Checks the clock and the free memory display, both as single views and as part of the running
 * application. Subclasses count the calls of Draw, since the screen alone cannot show whether an
 * unchanged text was drawn again. The tests set the time and the free bytes themselves, then call
 * Update directly or let RunScript bring the views up to date.
 */
#include <gtest/gtest.h>

#include "platform/os/heap_budget.h"
#include "platform/ui/core/keys.h"
#include "shell/free_memory_view.h"
#include "shell/time_view.h"
#include "support/shell_fixture.h"

namespace shell {
namespace {

using testing_support::ShellFixture;

// Draw is virtual, so a redraw that the base class starts from Update is counted here too.
class CountingTimeView : public TimeView {
public:
    using TimeView::TimeView;
    int draws = 0;
    void Draw() override {
        ++draws;
        TimeView::Draw();
    }
};

class CountingMemoryView : public FreeMemoryView {
public:
    using FreeMemoryView::FreeMemoryView;
    int draws = 0;
    void Draw() override {
        ++draws;
        FreeMemoryView::Draw();
    }
};

TEST(TimeView, FormatsTwoDigitsEach) {
    os::ManualClock clock;
    TimeView view({0, 0, 9, 1}, clock);
    EXPECT_EQ(view.FormatTimeText(9, 5, 0), "09:05:00");
    EXPECT_EQ(view.FormatTimeText(0, 0, 0), "00:00:00");
    EXPECT_EQ(view.FormatTimeText(23, 59, 59), "23:59:59");
    // Two digits are a minimum width: a larger number is written out in full, not cut.
    EXPECT_EQ(view.FormatTimeText(100, 5, 7), "100:05:07");
}

TEST(TimeView, DrawsAtOnceThenOnlyWhenTheSecondChanges) {
    ShellFixture f;
    f.clock.Set({2024, 5, 1, 12, 59, 59});
    VeltronApp& app = f.Start();
    auto* view = app.Insert(std::make_unique<CountingTimeView>(ui::Rect{0, 12, 9, 13}, f.clock));
    // The count is taken after Insert, so a draw during insertion would not disturb the
    // differences checked below.
    int before = view->draws;
    view->Update();
    EXPECT_EQ(view->draws, before + 1);
    EXPECT_EQ(f.Row(12, 0, 9), "12:59:59 ");
    view->Update();
    view->Update();
    EXPECT_EQ(view->draws, before + 1);
    f.clock.Set({2024, 5, 1, 13, 0, 0});
    view->Update();
    view->Update();
    EXPECT_EQ(view->draws, before + 2);
    EXPECT_EQ(f.Row(12, 0, 9), "13:00:00 ");
}

TEST(TimeView, TheClockOfTheApplicationTicksWhileIdle) {
    ShellFixture f;
    f.clock.Set({2024, 5, 1, 12, 59, 59});
    f.Start();
    // The time moves on only at the script's pause, after Start, so the new text must come from
    // the running loop and not from start-up.
    f.events.atPause = [&] { f.clock.Set({2024, 5, 1, 13, 0, 0}); };
    f.events.script.Idle();
    f.RunScript();
    EXPECT_EQ(f.Row(0, 71, 9), "13:00:00 ");
}

TEST(FreeMemoryView, ShowsTheFreeBytesRightAlignedInSevenColumns) {
    struct Case {
        std::size_t free;
        const char* text;
    };
    // The label takes 17 of the 24 columns and leaves seven for the figure. 123456 gets one blank
    // in front, 7654321 fills the field, and the eight digits of 12345678 lose their last one.
    for (Case c :
         {Case{123456, "Freier Speicher : 123456"}, Case{7654321, "Freier Speicher :7654321"},
          Case{0, "Freier Speicher :      0"}, Case{12345678, "Freier Speicher :1234567"}}) {
        // This budget is separate from the application's own, so opening windows does not change
        // the figure under test.
        os::HeapBudget heap(c.free);
        ShellFixture f;
        VeltronApp& app = f.Start();
        app.Insert(std::make_unique<FreeMemoryView>(ui::Rect{0, 12, 24, 13}, heap))->DrawView();
        EXPECT_EQ(f.Row(12, 0, 24), c.text);
        EXPECT_EQ(f.screen.Cell(0, 12).attr, ui::MakeAttr(ui::kBlack, ui::kLightGray));
    }
}

TEST(FreeMemoryView, RedrawsOnlyWhenTheFigureChanges) {
    os::HeapBudget heap(5000);
    ShellFixture f;
    VeltronApp& app = f.Start();
    auto* view = app.Insert(std::make_unique<CountingMemoryView>(ui::Rect{0, 12, 24, 13}, heap));
    int before = view->draws;
    view->Update();
    // Unlike the clock, this view does not draw on its first Update, because the figure is still
    // the same.
    EXPECT_EQ(view->draws, before);
    ASSERT_TRUE(heap.Charge(100));
    view->Update();
    view->Update();
    EXPECT_EQ(view->draws, before + 1);
    EXPECT_EQ(f.Row(12, 0, 24), "Freier Speicher :   4900");
}

TEST(FreeMemoryView, FollowsWindowsComingAndGoing) {
    ShellFixture f;
    f.Start();
    f.RunScript();
    std::string atStart = f.Row(24, 55, 24);
    // The expected text has no padding, so it matches only while the free total has seven digits
    // and fills its field.
    EXPECT_EQ(atStart, "Freier Speicher :" + std::to_string(f.state.heap.FreeTotal()));
    f.Keys({ui::keys::kF2});
    f.RunScript();
    std::string withInfo = f.Row(24, 55, 24);
    EXPECT_NE(withInfo, atStart);
    EXPECT_EQ(withInfo, "Freier Speicher :" + std::to_string(f.state.heap.FreeTotal()));
    f.Keys({ui::keys::kAltF3});
    f.RunScript();
    EXPECT_EQ(f.Row(24, 55, 24), atStart);
}

}  // namespace
}  // namespace shell
