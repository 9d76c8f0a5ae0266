/*
 * Checks that PendingInput hands out keys and other events separately, each kind in arrival order,
 * even when they were pushed interleaved.
 */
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

}  // namespace
}  // namespace ui
