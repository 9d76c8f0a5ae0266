// The terminal keyboard of a long computation, on a stand-in for the terminal's input and a
// clock set by hand: it reads the terminal at most every 5 ms and looks at the clock only
// once in 16 polls; between reads it sees only the keys already read.
#include "platform/ui/terminal/terminal_keyboard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/os/keyboard.h"

namespace ui {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock::time_point;

constexpr std::uint16_t kKeyB = 0x3062;

// Keys typed, and a change of size, arrive in the queue when the terminal is read.
class TerminalStandIn : public PolledInput {
public:
    bool KeyWaiting() override {
        ++reads;
        if (resizeTyped) resizeRead = std::exchange(resizeTyped, std::nullopt);
        while (!typed.empty()) {
            queued.push_back(typed.front());
            typed.pop_front();
        }
        return !queued.empty();
    }
    bool KeyArrivesWithin(int) override {
        ++waits;
        if (waits < keyAtWait) {
            if (resizeTyped) resizeRead = std::exchange(resizeTyped, std::nullopt);
            return false;
        }
        return KeyWaiting();
    }
    bool KeyRead() const override { return !queued.empty(); }
    bool InputEnded() const override { return ended; }
    std::uint16_t ReadKey() override {
        if (queued.empty()) return 0;
        const std::uint16_t key = queued.front();
        queued.pop_front();
        return key;
    }
    std::optional<Point> TakeResize() override { return std::exchange(resizeRead, std::nullopt); }

    std::deque<std::uint16_t> typed;   // not read yet
    std::deque<std::uint16_t> queued;  // read, not taken
    bool ended = false;
    int reads = 0;
    int waits = 0;
    int keyAtWait = 1;                 // the wait at which the typed keys arrive
    std::optional<Point> resizeTyped;  // not read yet
    std::optional<Point> resizeRead;   // read, not taken
};

struct TerminalKeyboardTest : ::testing::Test {
    TerminalStandIn terminal;
    Time now = Time{} + 1h;
    int clockLooks = 0;
    TerminalKeyboard keyboard{terminal, [this] {
                                  ++clockLooks;
                                  return now;
                              }};

    // Polls so many times; how many of them saw a key.
    int Poll(int times) {
        int seen = 0;
        for (int i = 0; i < times; ++i) seen += keyboard.KeyWaiting() ? 1 : 0;
        return seen;
    }
};

TEST_F(TerminalKeyboardTest, ReadsAtMostEvery5MsAndLooksAtTheClockOnceIn16Polls) {
    struct Step {
        const char* name;
        std::chrono::microseconds later;  // the clock moved on before the polls
        int polls;
        int reads, looks;  // in all, afterwards
    };
    const Step steps[] = {
        {"the first poll reads", 0us, 1, 1, 1},
        {"the rest of its 16 do not look, though an hour passes", 1h, 15, 1, 1},
        {"the 17th looks and reads", 0us, 1, 2, 2},
        {"16 more at the same time", 0us, 16, 2, 3},
        {"4.999 ms after the read", 4999us, 16, 2, 4},
        {"5 ms after it", 1us, 16, 3, 5},
        {"at once again", 0us, 16, 3, 6},
        {"an hour later, 48 polls read once", 1h, 48, 4, 9},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        now += s.later;
        Poll(s.polls);
        EXPECT_EQ(terminal.reads, s.reads);
        EXPECT_EQ(clockLooks, s.looks);
    }
}

TEST_F(TerminalKeyboardTest, AKeyTypedBetweenReadsIsSeenAtTheNextReadAndThenAtEveryPoll) {
    Poll(1);
    terminal.typed.push_back(kKeyB);
    EXPECT_EQ(Poll(15), 0);  // not read yet
    now += 5ms;
    EXPECT_EQ(Poll(1), 1);    // the read
    EXPECT_EQ(Poll(40), 40);  // queued: seen without reading
    EXPECT_EQ(terminal.reads, 2);
    EXPECT_EQ(keyboard.ReadKey(), kKeyB);
    EXPECT_EQ(Poll(1), 0);
}

TEST_F(TerminalKeyboardTest, TheEndOfTheInputReadsAsOneEscWhateverWasTypedBefore) {
    terminal.queued.push_back(kKeyB);
    terminal.ended = true;
    EXPECT_TRUE(keyboard.KeyWaiting());
    EXPECT_EQ(keyboard.ReadKey(), os::kKeyEsc);
    EXPECT_EQ(Poll(40), 0);
    EXPECT_EQ(keyboard.ReadKey(), os::kKeyEsc);  // still the end
}

TEST_F(TerminalKeyboardTest, EscTypedReadsTheTerminalAndDropsTheOtherKeys) {
    struct Case {
        const char* name;
        std::deque<std::uint16_t> typed;
        bool ended;
        bool esc;
    };
    const Case cases[] = {
        {"nothing", {}, false, false},
        {"other keys", {kKeyB, 0x3B00}, false, false},
        {"Esc among them", {kKeyB, os::kKeyEsc, 0x3B00}, false, true},
        {"the input ended", {kKeyB}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        terminal.typed = c.typed;
        terminal.ended = c.ended;
        const int reads = terminal.reads;
        EXPECT_EQ(keyboard.EscTyped(), c.esc);
        EXPECT_GT(terminal.reads, reads);  // on the terminal itself, whatever the time
        EXPECT_TRUE(terminal.queued.empty());
    }
}

TEST_F(TerminalKeyboardTest, WaitingForAKeyWaitsOnTheTerminalUntilOneArrives) {
    terminal.typed.push_back(kKeyB);
    terminal.keyAtWait = 3;
    EXPECT_EQ(keyboard.WaitForKey(), kKeyB);
    EXPECT_EQ(terminal.waits, 3);
    EXPECT_EQ(clockLooks, 0);
}

// The screen is drawn for a new size while a computation works: a change of size goes to
// the handler as soon as a poll or a wait has read it, once; without a handler it stays
// for the event loop.
TEST_F(TerminalKeyboardTest, AChangeOfSizeGoesToItsHandlerWhenItIsRead) {
    std::vector<Point> sizes;
    keyboard.OnResize([&](Point size) { sizes.push_back(size); });
    Poll(1);
    terminal.resizeTyped = Point{80, 25};
    Poll(15);
    EXPECT_TRUE(sizes.empty());  // not read yet
    now += 5ms;
    Poll(1);
    EXPECT_EQ(sizes, (std::vector<Point>{{80, 25}}));
    now += 5ms;
    Poll(16);
    EXPECT_EQ(sizes.size(), 1u);

    terminal.resizeTyped = Point{100, 30};  // during the wait at a page break
    terminal.typed.push_back(kKeyB);
    terminal.keyAtWait = terminal.waits + 3;
    EXPECT_EQ(keyboard.WaitForKey(), kKeyB);
    EXPECT_EQ(sizes, (std::vector<Point>{{80, 25}, {100, 30}}));

    terminal.resizeTyped = Point{90, 28};  // during the wait on a print service
    EXPECT_FALSE(keyboard.EscTyped());
    EXPECT_EQ(sizes.back(), (Point{90, 28}));

    keyboard.OnResize(nullptr);
    terminal.resizeTyped = Point{70, 20};
    now += 5ms;
    Poll(16);
    EXPECT_EQ(sizes.size(), 3u);
    EXPECT_EQ(terminal.resizeRead, (Point{70, 20}));
}

}  // namespace
}  // namespace ui
