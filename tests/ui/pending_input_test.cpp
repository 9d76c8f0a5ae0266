#include "platform/ui/terminal/pending_input.h"

#include <gtest/gtest.h>

#include "platform/ui/core/keys.h"

namespace ui {
namespace {

TEST(PendingInput, KeysAreTakenOutOtherInputWaitsForTheLoopInOrder) {
    PendingInput input;
    EXPECT_FALSE(input.keyWaiting());
    EXPECT_EQ(input.takeKey(), 0);
    input.push(Event::Mouse(EventType::kMouseDown, {3, 4}));
    EXPECT_FALSE(input.keyWaiting());
    input.push(Event::Key(keys::kEsc));
    input.push(Event::Resize({100, 30}));
    input.push(Event::Key(0x1E61));
    EXPECT_TRUE(input.keyWaiting());
    EXPECT_EQ(input.takeKey(), keys::kEsc);
    EXPECT_EQ(input.pop().what, EventType::kMouseDown);
    EXPECT_EQ(input.pop().what, EventType::kResize);
    EXPECT_EQ(input.takeKey(), 0x1E61);
    EXPECT_TRUE(input.empty());
}

}  // namespace
}  // namespace ui
