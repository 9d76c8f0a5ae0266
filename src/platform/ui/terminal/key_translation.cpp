#include "platform/ui/terminal/key_translation.h"

#include <array>
#include <charconv>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"

namespace ui {
namespace {

constexpr std::uint16_t Scan(std::uint8_t scan) {
    return static_cast<std::uint16_t>(scan << 8);
}

std::optional<KeyPress> FromCharacter(char32_t c) {
    switch (c) {
        case 0x08:
        case 0x7F:
            return KeyPress{keys::kBackspace};
        case 0x09:
            return KeyPress{keys::kTab};
        case 0x0D:
            return KeyPress{keys::kEnter};
        case 0x1B:
            return KeyPress{keys::kEsc};
        default:
            break;
    }
    if (c == 0) return std::nullopt;
    if (c <= 26) {  // Ctrl and a letter: the letter's scan code with the control character
        return KeyPress{static_cast<std::uint16_t>(
            keys::ScanOfCharacter(static_cast<std::uint8_t>('A' + c - 1)) << 8 | c)};
    }
    if (c < 0x20) return KeyPress{static_cast<std::uint16_t>(c)};
    if (c < 0x7F) {
        auto ascii = static_cast<std::uint8_t>(c);
        return KeyPress{static_cast<std::uint16_t>(keys::ScanOfCharacter(ascii) << 8 | ascii)};
    }
    unsigned char byte = cp437::FromCodePoint(c);
    if (byte == '?') return std::nullopt;  // no such character in code page 437
    return KeyPress{byte};
}

struct NamedKey {
    std::string_view name;
    KeyPress key;
};

constexpr NamedKey kNamedKeys[] = {
    {"KEY_BTAB", {keys::kShiftTab}},
    {"KEY_BACKSPACE", {keys::kBackspace}},
    {"KEY_ENTER", {keys::kEnter}},
    {"KEY_HOME", {keys::kHome}},
    {"KEY_END", {keys::kEnd}},
    {"KEY_IC", {keys::kIns}},
    {"KEY_DC", {keys::kDel}},
    {"KEY_PPAGE", {keys::kPgUp}},
    {"KEY_NPAGE", {keys::kPgDn}},
    {"KEY_UP", {keys::kUp}},
    {"KEY_DOWN", {keys::kDown}},
    {"KEY_LEFT", {keys::kLeft}},
    {"KEY_RIGHT", {keys::kRight}},
    {"KEY_A1", {keys::kHome}},
    {"KEY_A3", {keys::kPgUp}},
    {"KEY_C1", {keys::kEnd}},
    {"KEY_C3", {keys::kPgDn}},
    // Shift with a cursor key: the key, marked as shifted (a window being sized grows).
    {"KEY_SLEFT", {keys::kLeft, true}},
    {"KEY_SRIGHT", {keys::kRight, true}},
    {"KEY_SR", {keys::kUp, true}},
    {"KEY_SF", {keys::kDown, true}},
    {"kUP", {keys::kUp, true}},
    {"kDN", {keys::kDown, true}},
    {"KEY_SHOME", {keys::kHome, true}},
    {"KEY_SEND", {keys::kEnd, true}},
    {"KEY_SIC", {keys::kIns, true}},
    {"KEY_SDC", {keys::kDel, true}},
    // The Ctrl combinations the program knows. Every other modified cursor key (the
    // terminal descriptions name them kUP5, kHOM3, kPRV6, ...) means nothing to it.
    {"kLFT5", {keys::kCtrlLeft}},
    {"kRIT5", {keys::kCtrlRight}},
    {"kHOM5", {keys::kCtrlHome}},
    {"kEND5", {keys::kCtrlEnd}},
    {"kPRV5", {keys::kCtrlPgUp}},
    {"kNXT5", {keys::kCtrlPgDn}},
};

// Function key n (1 to 12) with a modifier group: 0 none, 1 Shift, 2 Ctrl, 3 Alt.
std::optional<KeyPress> FunctionKey(int n, int group) {
    constexpr std::array<std::uint8_t, 4> kFirstTen = {0x3B, 0x54, 0x5E, 0x68};
    constexpr std::array<std::uint8_t, 4> kEleventh = {0x85, 0x87, 0x89, 0x8B};
    if (n < 1 || n > 12 || group < 0 || group > 3) return std::nullopt;
    auto scan =
        static_cast<std::uint8_t>(n <= 10 ? kFirstTen[group] + n - 1 : kEleventh[group] + n - 11);
    return KeyPress{Scan(scan)};
}

// The curses library numbers function keys on: F13 to F24 are Shift-F1 to F12, F25 to F36
// Ctrl, F49 to F60 Alt.
std::optional<KeyPress> FromKeyName(std::string_view name) {
    constexpr std::string_view kPrefix = "KEY_F(";
    if (name.starts_with(kPrefix) && name.ends_with(")")) {
        int n = 0;
        std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - 1);
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (error != std::errc() || end != digits.data() + digits.size() || n < 1)
            return std::nullopt;
        constexpr int kShiftCtrl = 3;
        constexpr int kAlt = 4;
        int group = (n - 1) / 12;
        if (group == kShiftCtrl || group > kAlt) return std::nullopt;
        return FunctionKey((n - 1) % 12 + 1, group == kAlt ? 3 : group);
    }
    for (const NamedKey& named : kNamedKeys)
        if (named.name == name) return named.key;
    return std::nullopt;
}

struct SequenceKey {
    std::string sequence;
    std::optional<KeyPress> key;  // nothing for a key that means nothing to us
};

// xterm's modifier parameters: 2 Shift, 3 Alt, 5 Ctrl; as our modifier groups 1, 3, 2.
constexpr std::array<std::pair<char, int>, 3> kModifiers = {{{'2', 1}, {'3', 3}, {'5', 2}}};

// A cursor key as xterm sends it with modifiers: CSI 1 ; m <final> or CSI <number> ; m ~,
// m being 1 plus the sum of Shift 1, Alt 2 and Ctrl 4. The terminal descriptions name the
// key k<name><m> (kEND5 is Ctrl-End); with Shift alone its name is the standard one.
struct ModifiedCursorKey {
    std::string_view name;
    std::string_view parameter;  // "1" before the modifier, or the key's number
    char final;
    std::string_view shiftedName;
};

constexpr ModifiedCursorKey kModifiedCursorKeys[] = {
    {"UP", "1", 'A', "kUP"},
    {"DN", "1", 'B', "kDN"},
    {"RIT", "1", 'C', "KEY_SRIGHT"},
    {"LFT", "1", 'D', "KEY_SLEFT"},
    {"HOM", "1", 'H', "KEY_SHOME"},
    {"END", "1", 'F', "KEY_SEND"},
    {"IC", "2", '~', "KEY_SIC"},
    {"DC", "3", '~', "KEY_SDC"},
    {"PRV", "5", '~', "KEY_SPREVIOUS"},
    {"NXT", "6", '~', "KEY_SNEXT"},
};
constexpr char kFirstModifier = '2';  // Shift
constexpr char kLastModifier = '8';   // Shift, Alt and Ctrl

std::vector<SequenceKey> BuildSequences() {
    std::vector<SequenceKey> table;
    constexpr std::string_view kAltCharacters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-=";
    for (char c : kAltCharacters)
        table.push_back(
            {std::string("\033") + c, KeyPress{keys::AltCode(static_cast<std::uint8_t>(c))}});
    // Alt-Enter arrives as Esc and Enter: one key, so that no Esc is read from it.
    table.push_back({"\033\r", KeyPress{keys::kAltEnter}});
    for (std::string_view home : {"\033[1~", "\033[H", "\033OH", "\033[7~"})
        table.push_back({std::string(home), KeyPress{keys::kHome}});
    for (std::string_view end : {"\033[4~", "\033[F", "\033OF", "\033[8~"})
        table.push_back({std::string(end), KeyPress{keys::kEnd}});
    // Registered even where they mean nothing to us, so that they arrive as one key and
    // not as Esc followed by typed characters.
    for (const ModifiedCursorKey& key : kModifiedCursorKeys)
        for (char m = kFirstModifier; m <= kLastModifier; ++m) {
            std::string name = m == kFirstModifier ? std::string(key.shiftedName)
                                                   : "k" + std::string(key.name) + m;
            table.push_back(
                {"\033[" + std::string(key.parameter) + ";" + m + key.final, FromKeyName(name)});
        }
    // Modified function keys: F1 to F4 as CSI 1;m P..S, F5 to F12 as CSI n;m ~.
    constexpr std::array<std::string_view, 8> kTilde = {"15", "17", "18", "19",
                                                        "20", "21", "23", "24"};
    for (auto [parameter, group] : kModifiers) {
        for (int n = 1; n <= 4; ++n)
            table.push_back({std::string("\033[1;") + parameter + static_cast<char>('P' + n - 1),
                             *FunctionKey(n, group)});
        for (int n = 5; n <= 12; ++n)
            table.push_back({"\033[" + std::string(kTilde[n - 5]) + ";" + parameter + "~",
                             *FunctionKey(n, group)});
    }
    return table;
}

const std::vector<SequenceKey>& Sequences() {
    static const std::vector<SequenceKey> table = BuildSequences();
    return table;
}

}  // namespace

std::optional<KeyPress> TranslateKey(const TerminalInput& input) {
    switch (input.kind) {
        case TerminalInput::Kind::kCharacter:
            return FromCharacter(input.character);
        case TerminalInput::Kind::kKeyName:
            return FromKeyName(input.text);
        case TerminalInput::Kind::kSequence:
            for (const SequenceKey& entry : Sequences())
                if (entry.sequence == input.text) return entry.key;
            return std::nullopt;
    }
    return std::nullopt;
}

const std::vector<std::string>& KnownSequences() {
    static const std::vector<std::string> sequences = [] {
        std::vector<std::string> out;
        for (const SequenceKey& entry : Sequences()) out.push_back(entry.sequence);
        return out;
    }();
    return sequences;
}

}  // namespace ui
