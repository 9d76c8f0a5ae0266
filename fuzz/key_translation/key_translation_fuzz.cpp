// Terminal input as any terminal could send it: the first byte chooses a character (the next
// four bytes, little-endian), a key name or an escape sequence (the rest). A key is never
// code 0; a character types itself; a sequence means a key only when it is one we register.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/terminal/key_translation.h"
#include "property.h"

namespace {

using fuzz::Require;
using ui::KeyPress;
using ui::TerminalInput;

// Turns each fuzz input into one terminal input, passes it to ui::TranslateKey and aborts at the
// first broken property. The first byte modulo 3 picks the check, and the bytes after it are that
// check's argument. The checks keep no state of their own between inputs.
void CheckCharacter(char32_t c) {
    const std::optional<KeyPress> key = ui::TranslateKey(TerminalInput::Character(c));
    if (c == 0) {
        Require(!key, "the null character is no key");
    } else if (c == 0x7F) {
        Require(key && key->code == ui::keys::kBackspace, "DEL is the Backspace key");
    } else if (c < 0x80) {
        // Only the low byte is compared, so a code may carry more in its high byte.
        Require(key && (key->code & 0xFF) == c, "an ASCII character is its code's character");
    } else {
        const auto& table = cp437::kToUnicode;
        // The search skips entry 0, since a match there would mean key code 0. For example, U+00E9
        // is found at 0x82, while U+20AC is not in the table and must give no key.
        const bool shown = std::find(table.begin() + 1, table.end(), c) != table.end();
        Require(key.has_value() == shown, "a character is a key if code page 437 shows it");
        // The range test comes first because the code then indexes the table.
        Require(!key || (key->code < 0x100 && table[key->code] == c),
                "the key is the code page 437 byte that shows the character");
    }
    Require(!key || !key->shift, "a character is never shifted");
}

void CheckKeyName(std::string_view name) {
    const std::optional<KeyPress> key = ui::TranslateKey(TerminalInput::KeyName(name));
    Require(!key || key->code != 0, "a key is never code 0");
    // This holds one way only: a name with either prefix may still give no key.
    Require(!key || name.starts_with("KEY_") || name.starts_with("k"),
            "only the curses library's key names mean keys");
}

void CheckSequence(std::string_view sequence) {
    const std::optional<KeyPress> key = ui::TranslateKey(TerminalInput::Sequence(sequence));
    Require(!key || key->code != 0, "a key is never code 0");
    const auto& known = ui::KnownSequences();
    Require(!key || std::find(known.begin(), known.end(), sequence) != known.end(),
            "only a registered sequence means a key");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is nothing to choose by, and size - 1 would wrap around.
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0: {
            char32_t c = 0;
            // Fewer than four bytes leave the upper ones zero, and bytes past the fourth are
            // ignored. The cast to unsigned char keeps a byte such as 0xE9 from being
            // sign-extended into the higher bits.
            for (std::size_t i = 0; i < std::min<std::size_t>(rest.size(), 4); ++i)
                c |= static_cast<char32_t>(static_cast<unsigned char>(rest[i])) << (8 * i);
            CheckCharacter(c);
            break;
        }
        case 1:
            CheckKeyName(rest);
            break;
        default:
            CheckSequence(rest);
            break;
    }
    return 0;
}
