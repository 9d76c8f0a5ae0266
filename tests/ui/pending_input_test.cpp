#include "platform/ui/terminal/pending_input.h"

#include <gtest/gtest.h>

#include "platform/ui/core/keys.h"

namespace ui {
namespace {

TEST(PendingInput, KeysAreTakenOutOtherInputWaitsForTheLoopInOrder) {
    PendingInput input;
    EXPECT_FALSE(input.KeyWaiting());
    EXPECT_EQ(input.TakeKey(), 0);
    input.Push(Event::Mouse(EventType::kMouseDown, {3, 4}));
    EXPECT_FALSE(input.KeyWaiting());
    input.Push(Event::Key(keys::kEsc));
    input.Push(Event::Resize({100, 30}));
    input.Push(Event::Key(0x1E61));
    EXPECT_TRUE(input.KeyWaiting());
    // The mouse press was pushed first, yet TakeKey passes over it and leaves it for Pop.
    EXPECT_EQ(input.TakeKey(), keys::kEsc);
    EXPECT_EQ(input.Pop().what, EventType::kMouseDown);
    EXPECT_EQ(input.Pop().what, EventType::kResize);
    EXPECT_EQ(input.TakeKey(), 0x1E61);
    EXPECT_TRUE(input.Empty());
}

// A computation takes every change of size at once, as the latest size; the rest waits.
TEST(PendingInput, ChangesOfSizeAreTakenOutTogetherAsTheLatest) {
    PendingInput input;
    EXPECT_EQ(input.TakeResize(), std::nullopt);
    input.Push(Event::Resize({100, 30}));
    input.Push(Event::Mouse(EventType::kMouseDown, {3, 4}));
    input.Push(Event::Resize({80, 25}));
    input.Push(Event::Key(keys::kEsc));
    EXPECT_EQ(input.TakeResize(), (Point{80, 25}));
    EXPECT_EQ(input.TakeResize(), std::nullopt);
    EXPECT_EQ(input.Pop().what, EventType::kMouseDown);
    EXPECT_EQ(input.Pop().what, EventType::kKeyDown);
    EXPECT_TRUE(input.Empty());
}

}  // namespace
}  // namespace ui
