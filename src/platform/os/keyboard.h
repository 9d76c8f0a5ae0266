#pragma once
// Keyboard polling as a long computation uses it. A key is a 16-bit code: scan code in
// the high byte, character in the low byte (Esc is 0x011B, 'a' 0x1E61, F1 0x3B00).
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace os {

class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual bool keyWaiting() = 0;
    // The next key; only called when keyWaiting() said yes.
    virtual std::uint16_t readKey() = 0;
};

inline constexpr std::uint16_t kKeyEsc = 0x011B;
inline constexpr std::uint8_t KeyCharacter(std::uint16_t key) {
    return key & 0xFF;
}

// Keys typed in advance; each key may wait until the keyboard has been polled a given
// number of times, so a test can press a key in the middle of a computation.
class ScriptedKeyboard : public Keyboard {
public:
    ScriptedKeyboard() = default;
    ScriptedKeyboard(std::initializer_list<std::uint16_t> keys);

    // The key becomes visible after `afterPolls` further calls of keyWaiting().
    void press(std::uint16_t key, unsigned afterPolls = 0);
    bool keyWaiting() override;
    std::uint16_t readKey() override;
    std::size_t keysLeft() const { return keys_.size(); }
    unsigned polls() const { return polls_; }

private:
    struct Pending {
        std::uint16_t key;
        unsigned visibleAtPoll;
    };
    std::deque<Pending> keys_;
    unsigned polls_ = 0;
};

}  // namespace os
