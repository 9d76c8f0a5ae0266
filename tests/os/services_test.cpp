#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "platform/os/clock.h"
#include "platform/os/heap_budget.h"
#include "platform/os/testing/scripted_keyboard.h"

TEST(Clock, PackedDateTimeLayout) {
    os::DateTime t{2026, 12, 22, 10, 59, 58};
    std::uint32_t packed = os::PackDateTime(t);
    EXPECT_EQ(packed >> 25, 46u);
    EXPECT_EQ((packed >> 21) & 0xF, 12u);
    EXPECT_EQ((packed >> 16) & 0x1F, 22u);
    EXPECT_EQ((packed >> 11) & 0x1F, 10u);
    EXPECT_EQ((packed >> 5) & 0x3F, 59u);
    EXPECT_EQ(packed & 0x1F, 29u);
}

// The clock view wakes just after the second turns and must show the new second.
TEST(Clock, ReadJustAfterTheSecondTurnsGivesTheNewSecond) {
    using namespace std::chrono;
    auto second = [] { return floor<seconds>(system_clock::now()); };
    const auto before = second();
    auto turned = before;
    while (turned == before) turned = second();
    os::DateTime now = os::SystemClock().Now();
    std::time_t expected = system_clock::to_time_t(turned);
    std::tm local{};
    localtime_r(&expected, &local);
    EXPECT_EQ(now.second, local.tm_sec);
    EXPECT_EQ(now.minute, local.tm_min);
}

TEST(HeapBudget, ChargesPastTheBudgetFailWithoutEffect) {
    os::HeapBudget budget(1000);
    EXPECT_TRUE(budget.Charge(600));
    EXPECT_FALSE(budget.Charge(401));
    EXPECT_EQ(budget.FreeTotal(), 400u);
    EXPECT_EQ(budget.LargestFreeBlock(), 400u);
    budget.Refund(600);
    EXPECT_EQ(budget.FreeTotal(), 1000u);
    EXPECT_EQ(budget.LowestFree(), 400u);  // the low point stays, a refused charge is none
}

TEST(ScriptedKeyboard, KeysAppearAfterTheirPolls) {
    os::ScriptedKeyboard keys;
    keys.Press(os::kKeyEsc, 2);
    EXPECT_FALSE(keys.KeyWaiting());
    EXPECT_FALSE(keys.KeyWaiting());
    EXPECT_TRUE(keys.KeyWaiting());
    EXPECT_EQ(keys.ReadKey(), os::kKeyEsc);
    EXPECT_FALSE(keys.KeyWaiting());
}

TEST(Keyboard, WaitingForAKeyPollsUntilOneComes) {
    // The platform's own wait, on a keyboard whose key comes with the third poll.
    class LateKey : public os::Keyboard {
    public:
        bool KeyWaiting() override { return ++polls >= 3; }
        std::uint16_t ReadKey() override { return 0x1E61; }
        int polls = 0;
    } late;
    EXPECT_EQ(late.WaitForKey(), 0x1E61);
    EXPECT_EQ(late.polls, 3);

    os::ScriptedKeyboard keys;
    keys.Press(0x1C0D, 5);
    EXPECT_EQ(keys.WaitForKey(), 0x1C0D);
    EXPECT_EQ(keys.Polls(), 6u);
    EXPECT_EQ(keys.WaitForKey(), os::kKeyEsc);  // a dry script never hangs a wait
}
