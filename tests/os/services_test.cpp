#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <string>
#include <tuple>

#include "platform/os/clock.h"
#include "platform/os/heap_budget.h"
#include "platform/os/testing/scripted_keyboard.h"

// Packed values worked out bit by bit: year since 1980 in 7 bits, month 4, day 5, hour 5,
// minute 6, seconds halved 5.
TEST(Clock, PackedDateTimes) {
    struct Case {
        os::DateTime time;
        std::uint32_t packed;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{1980, 1, 1, 0, 0, 0}, 0x0021'0000},
             {{2026, 12, 22, 10, 59, 58}, 0x5D96'577D},  // 0101110 1100 10110 01010 111011 11101
             {{2024, 2, 29, 7, 5, 3}, 0x585D'38A1},      // an odd second counts as the one before
             {{2107, 12, 31, 23, 59, 59}, 0xFF9F'BF7D},  // the last that fits
         }) {
        EXPECT_EQ(os::PackDateTime(c.time), c.packed) << c.time.year << "-" << c.time.month;
    }
}

// The system time in a zone of a fixed offset, by calendar arithmetic alone.
os::DateTime CivilTime(std::chrono::system_clock::time_point t, std::chrono::minutes offset) {
    using namespace std::chrono;
    const auto local = floor<seconds>(t) + offset;
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{local - day};
    return {static_cast<std::uint16_t>(static_cast<int>(date.year())),
            static_cast<std::uint16_t>(static_cast<unsigned>(date.month())),
            static_cast<std::uint16_t>(static_cast<unsigned>(date.day())),
            static_cast<std::uint16_t>(time.hours().count()),
            static_cast<std::uint16_t>(time.minutes().count()),
            static_cast<std::uint16_t>(time.seconds().count())};
}

auto Fields(const os::DateTime& t) {
    return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// The local time of the zone set in TZ, read just after the second turns (the clock view
// wakes then and must show the new second): from the turned second to the time just after
// the reading, in that zone.
TEST(Clock, ReadsTheLocalTimeOfTheZoneJustAfterTheSecondTurns) {
    using namespace std::chrono;
    struct Zone {
        const char* tz;
        minutes offset;  // east of Greenwich
    };
    const char* previous = std::getenv("TZ");
    const std::string saved = previous ? previous : "";
    const auto start = floor<seconds>(system_clock::now());
    auto turned = start;
    while (turned == start) turned = floor<seconds>(system_clock::now());
    for (const Zone& zone : {Zone{"UTC0", minutes(0)}, Zone{"<+0530>-5:30", minutes(330)},
                             Zone{"<-03>3", minutes(-180)}}) {
        SCOPED_TRACE(zone.tz);
        setenv("TZ", zone.tz, 1);
        tzset();
        const os::DateTime now = os::SystemClock().Now();
        EXPECT_GE(Fields(now), Fields(CivilTime(turned, zone.offset)));
        EXPECT_LE(Fields(now), Fields(CivilTime(system_clock::now(), zone.offset)));
    }
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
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
