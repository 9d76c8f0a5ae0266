#pragma once
// A keyboard for tests: keys typed in advance.
#include <cstdint>
#include <deque>
#include <initializer_list>

#include "platform/os/keyboard.h"

namespace os {

// Keys typed in advance; each key may wait until the keyboard has been polled a given
// number of times, so a test can press a key in the middle of a computation.
class ScriptedKeyboard : public Keyboard {
public:
    ScriptedKeyboard() = default;
    ScriptedKeyboard(std::initializer_list<std::uint16_t> keys);

    // The key becomes visible after `afterPolls` further calls of KeyWaiting().
    void Press(std::uint16_t key, unsigned afterPolls = 0);
    bool KeyWaiting() override;
    std::uint16_t ReadKey() override;
    // The next key once it is visible; Esc when the script has run dry, so that a wait
    // for a key can never hang a test.
    std::uint16_t WaitForKey() override;
    std::size_t KeysLeft() const { return keys_.size(); }
    unsigned Polls() const { return polls_; }

private:
    struct Pending {
        std::uint16_t key;
        unsigned visibleAtPoll;
    };
    std::deque<Pending> keys_;
    unsigned polls_ = 0;
};

}  // namespace os
