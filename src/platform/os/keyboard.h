#pragma once
// Keyboard polling as a long computation uses it. A key is a 16-bit code: scan code in
// the high byte, character in the low byte (Esc is 0x011B, 'a' 0x1E61, F1 0x3B00).
#include <cstdint>

namespace os {

class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual bool KeyWaiting() = 0;
    // The next key; only called when KeyWaiting() said yes.
    virtual std::uint16_t ReadKey() = 0;
    // Waits until a key is pressed and reads it. Polls, sleeping briefly in between, so
    // that the process idles while the user decides.
    virtual std::uint16_t WaitForKey();
};

inline constexpr std::uint16_t kKeyEsc = 0x011B;
inline constexpr std::uint16_t kKeyEnter = 0x1C0D;
inline constexpr std::uint8_t KeyCharacter(std::uint16_t key) {
    return static_cast<std::uint8_t>(key & 0xFF);
}

}  // namespace os
