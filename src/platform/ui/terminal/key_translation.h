#pragma once
// Terminal input to 16-bit key codes, in one place. The terminal reports a key as a
// character, as a key name of the curses library ("KEY_F(51)", "kLFT5"), or as one of the
// escape sequences we register with it (Esc followed by a letter, or by Enter, for Alt and
// that key, and sequences that some terminal descriptions lack).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct TerminalInput {
    enum class Kind : std::uint8_t { kCharacter, kKeyName, kSequence };
    Kind kind = Kind::kCharacter;
    char32_t character = 0;
    std::string_view text;  // the key name or the sequence

    static TerminalInput Character(char32_t c) { return {Kind::kCharacter, c, {}}; }
    static TerminalInput KeyName(std::string_view name) { return {Kind::kKeyName, 0, name}; }
    static TerminalInput Sequence(std::string_view bytes) { return {Kind::kSequence, 0, bytes}; }
};

struct KeyPress {
    std::uint16_t code = 0;
    bool shift = false;
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// Nothing for input that is no key of ours, such as a modified cursor key the program has
// no use for.
std::optional<KeyPress> TranslateKey(const TerminalInput& input);

// The escape sequences to register with the terminal where its description lacks them:
// TranslateKey understands each, or knows it as a key that means nothing.
const std::vector<std::string>& KnownSequences();

}  // namespace ui
