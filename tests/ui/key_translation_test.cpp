#include "platform/ui/terminal/key_translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string_view>
#include <utility>

#include "platform/ui/core/keys.h"

namespace ui {
namespace {

struct KeyCase {
    TerminalInput input;
    KeyPress expected;
};

std::string Describe(const TerminalInput& input) {
    if (input.kind == TerminalInput::Kind::kCharacter)
        return "character " + std::to_string(static_cast<unsigned>(input.character));
    return std::string(input.text);
}

// The expected codes are the PC keyboard's, written out here rather than taken from the
// key constants, so that a wrong constant shows.
TEST(KeyTranslation, TerminalInputBecomesKeyCodes) {
    using TI = TerminalInput;
    const KeyCase cases[] = {
        {TI::KeyName("KEY_F(1)"), {0x3B00}},
        {TI::KeyName("KEY_F(2)"), {0x3C00}},
        {TI::KeyName("KEY_F(3)"), {0x3D00}},
        {TI::KeyName("KEY_F(4)"), {0x3E00}},
        {TI::KeyName("KEY_F(5)"), {0x3F00}},
        {TI::KeyName("KEY_F(6)"), {0x4000}},
        {TI::KeyName("KEY_F(7)"), {0x4100}},
        {TI::KeyName("KEY_F(10)"), {0x4400}},
        {TI::KeyName("KEY_F(12)"), {0x8600}},
        {TI::KeyName("KEY_F(14)"), {0x5500}},  // Shift-F2
        {TI::KeyName("KEY_F(30)"), {0x6300}},  // Ctrl-F6
        {TI::KeyName("KEY_F(29)"), {0x6200}},  // Ctrl-F5
        {TI::KeyName("KEY_F(51)"), {0x6A00}},  // Alt-F3
        {TI::Sequence("\033x"), {0x2D00}},     // Alt-X
        {TI::Sequence("\033X"), {0x2D00}},
        {TI::Sequence("\033g"), {0x2200}},
        {TI::Sequence("\033f"), {0x2100}},
        {TI::Sequence("\0331"), {0x7800}},
        {TI::Sequence("\0339"), {0x8000}},
        {TI::Sequence("\033-"), {0x8200}},
        {TI::Sequence("\033\r"), {0x1C00}},  // Alt-Enter, no Esc and Enter
        {TI::Sequence("\033[1~"), {0x4700}},
        {TI::Sequence("\033[4~"), {0x4F00}},
        {TI::Sequence("\033OH"), {0x4700}},
        {TI::Sequence("\033[F"), {0x4F00}},
        {TI::Sequence("\033[17;5~"), {0x6300}},  // Ctrl-F6
        {TI::Sequence("\033[1;3R"), {0x6A00}},   // Alt-F3
        {TI::Sequence("\033[1;2P"), {0x5400}},   // Shift-F1
        {TI::Character(9), {0x0F09}},
        {TI::KeyName("KEY_BTAB"), {0x0F00}},
        {TI::Character(13), {0x1C0D}},
        {TI::KeyName("KEY_ENTER"), {0x1C0D}},
        {TI::Character(27), {0x011B}},
        {TI::Character(0x7F), {0x0E08}},
        {TI::KeyName("KEY_BACKSPACE"), {0x0E08}},
        {TI::KeyName("KEY_UP"), {0x4800}},
        {TI::KeyName("KEY_DOWN"), {0x5000}},
        {TI::KeyName("KEY_LEFT"), {0x4B00}},
        {TI::KeyName("KEY_RIGHT"), {0x4D00}},
        {TI::KeyName("KEY_HOME"), {0x4700}},
        {TI::KeyName("KEY_END"), {0x4F00}},
        {TI::KeyName("KEY_IC"), {0x5200}},
        {TI::KeyName("KEY_DC"), {0x5300}},
        {TI::KeyName("KEY_PPAGE"), {0x4900}},
        {TI::KeyName("KEY_NPAGE"), {0x5100}},
        {TI::KeyName("KEY_SLEFT"), {0x4B00, true}},
        {TI::KeyName("KEY_SR"), {0x4800, true}},
        {TI::KeyName("kLFT5"), {0x7300}},  // Ctrl-Left
        {TI::KeyName("kNXT5"), {0x7600}},  // Ctrl-PgDn
        {TI::Character('a'), {0x1E61}},
        {TI::Character('A'), {0x1E41}},
        {TI::Character('0'), {0x0B30}},
        {TI::Character('x'), {0x2D78}},
        {TI::Character(' '), {0x3920}},
        {TI::Character('~'), {0x297E}},
        {TI::Character(3), {0x2E03}},   // Ctrl-C is an ordinary key
        {TI::Character(25), {0x1519}},  // Ctrl-Y
        {TI::Character(U'ü'), {0x0081}},
        {TI::Character(U'ß'), {0x00E1}},
    };
    for (const KeyCase& c : cases) {
        std::optional<KeyPress> key = TranslateKey(c.input);
        ASSERT_TRUE(key.has_value()) << Describe(c.input);
        EXPECT_EQ(key->code, c.expected.code) << Describe(c.input);
        EXPECT_EQ(key->shift, c.expected.shift) << Describe(c.input);
    }
}

TEST(KeyTranslation, InputThatIsNoKeyGivesNothing) {
    using TI = TerminalInput;
    for (const TerminalInput& input :
         {TI::Character(0), TI::Character(U'€'), TI::KeyName("KEY_F(40)"), TI::KeyName("KEY_F(x)"),
          TI::KeyName("KEY_B2"), TI::Sequence("\033[99~")})
        EXPECT_FALSE(TranslateKey(input).has_value()) << Describe(input);
}

// The sequences registered with the terminal, each with its key: Alt and a letter, digit,
// '-', '=' or Enter; the forms of Home and End; F1 to F12 with Shift, Alt or Ctrl as
// xterm sends them. Built from the keyboard's layout, not from the translation's own table.
std::map<std::string, std::uint16_t> ExpectedSequences() {
    std::map<std::string, std::uint16_t> expected;
    auto alt = [&](char c, int scan) {
        expected[std::string("\033") + c] = static_cast<std::uint16_t>(scan << 8);
    };
    // The letter keys row by row, with the scan code of each row's first key.
    const std::pair<std::string_view, int> letterRows[] = {
        {"qwertyuiop", 0x10}, {"asdfghjkl", 0x1E}, {"zxcvbnm", 0x2C}};
    for (auto [row, first] : letterRows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            alt(row[i], first + static_cast<int>(i));
            alt(static_cast<char>(std::toupper(row[i])), first + static_cast<int>(i));
        }
    }
    const std::string_view digits = "1234567890-=";  // Alt-1 is 0x7800, the rest follow
    for (std::size_t i = 0; i < digits.size(); ++i) alt(digits[i], 0x78 + static_cast<int>(i));
    expected["\033\r"] = 0x1C00;  // Alt-Enter
    for (const char* home : {"\033[1~", "\033[H", "\033OH", "\033[7~"}) expected[home] = 0x4700;
    for (const char* end : {"\033[4~", "\033[F", "\033OF", "\033[8~"}) expected[end] = 0x4F00;

    struct Modifier {
        char parameter;  // xterm's: 2 Shift, 3 Alt, 5 Ctrl
        int f1Scan;      // F1 to F10 follow it
        int f11Scan;     // F12 follows it
    };
    const Modifier modifiers[] = {{'2', 0x54, 0x87}, {'3', 0x68, 0x8B}, {'5', 0x5E, 0x89}};
    const char* const fiveToTwelve[] = {"15", "17", "18", "19", "20", "21", "23", "24"};
    for (const Modifier& m : modifiers) {
        for (int n = 1; n <= 12; ++n) {
            std::string sequence =
                n <= 4 ? std::string("\033[1;") + m.parameter + static_cast<char>('P' + n - 1)
                       : std::string("\033[") + fiveToTwelve[n - 5] + ";" + m.parameter + "~";
            int scan = n <= 10 ? m.f1Scan + n - 1 : m.f11Scan + n - 11;
            expected[sequence] = static_cast<std::uint16_t>(scan << 8);
        }
    }
    return expected;
}

std::string Printable(const std::string& sequence) {
    return sequence.empty() || sequence[0] != '\033' ? sequence : "Esc " + sequence.substr(1);
}

TEST(KeyTranslation, TheRegisteredSequencesAreExactlyTheseKeys) {
    const std::map<std::string, std::uint16_t> expected = ExpectedSequences();
    const std::set<std::string> registered(KnownSequences().begin(), KnownSequences().end());
    EXPECT_EQ(registered.size(), KnownSequences().size()) << "a sequence registered twice";
    for (const auto& [sequence, code] : expected) {
        EXPECT_EQ(registered.count(sequence), 1u) << Printable(sequence) << " is not registered";
        std::optional<KeyPress> key = TranslateKey(TerminalInput::Sequence(sequence));
        ASSERT_TRUE(key.has_value()) << Printable(sequence);
        EXPECT_EQ(key->code, code) << Printable(sequence);
        EXPECT_FALSE(key->shift) << Printable(sequence);
    }
    // Besides these, only the modified cursor keys in xterm's form, for terminal descriptions
    // that lack them; what they mean is checked against the descriptions below.
    const std::regex modifiedCursorKey("\033\\[[1-6];[2-8][ABCDHF~]");
    for (const std::string& sequence : registered)
        EXPECT_TRUE(expected.count(sequence) == 1 || std::regex_match(sequence, modifiedCursorKey))
            << Printable(sequence) << " is not expected here";
}

// The modified cursor keys a terminal description names (kEND5, kPRV6, kDN7, kUP, ...)
// with the escape sequences they stand for, as the terminfo compiler lists them.
std::map<std::string, std::string> ModifiedCursorKeys(const std::string& term) {
    auto capabilities = [&](const std::string& options) {
        std::set<std::string> lines;
        FILE* pipe = popen(("infocmp -1 " + options + " " + term + " 2>/dev/null").c_str(), "r");
        char line[512];
        while (pipe && std::fgets(line, sizeof line, pipe)) lines.insert(line);
        if (pipe) pclose(pipe);
        return lines;
    };
    // The terminal's own capabilities are the ones listed only with -x.
    std::set<std::string> standard = capabilities("");
    const std::regex modified(R"(^\s*(k(UP|DN|LFT|RIT|HOM|END|IC|DC|PRV|NXT)[0-9]?)=(.*),\s*$)");
    std::map<std::string, std::string> keys;
    for (const std::string& line : capabilities("-x")) {
        std::smatch match;
        if (standard.count(line) || !std::regex_match(line, match, modified)) continue;
        std::string sequence = match[3];
        for (std::size_t at; (at = sequence.find("\\E")) != std::string::npos;)
            sequence.replace(at, 2, "\033");
        keys[match[1]] = sequence;
    }
    return keys;
}

// What becomes of each: the Ctrl combinations the program knows, Shift-Up and Shift-Down as
// shifted cursor keys; nothing for every other.
std::optional<KeyPress> ExpectedKey(const std::string& name) {
    const std::map<std::string, KeyPress> known = {
        {"kLFT5", {keys::kCtrlLeft}}, {"kRIT5", {keys::kCtrlRight}}, {"kHOM5", {keys::kCtrlHome}},
        {"kEND5", {keys::kCtrlEnd}},  {"kPRV5", {keys::kCtrlPgUp}},  {"kNXT5", {keys::kCtrlPgDn}},
        {"kUP", {keys::kUp, true}},   {"kDN", {keys::kDown, true}},
    };
    auto it = known.find(name);
    return it == known.end() ? std::nullopt : std::optional<KeyPress>(it->second);
}

TEST(KeyTranslation, ModifiedCursorKeysOfEveryTerminalDescription) {
    const std::map<std::string, std::string> xterm = ModifiedCursorKeys("xterm-256color");
    const std::map<std::string, std::string> tmux = ModifiedCursorKeys("tmux-256color");
    ASSERT_EQ(xterm.size(), 52u);  // ten keys with five modifier sets, and kUP and kDN
    ASSERT_EQ(tmux, xterm);
    // screen-256color names none: the same keys arrive as their bare sequences, which are
    // registered and mean what the keys' names mean.
    ASSERT_TRUE(ModifiedCursorKeys("screen-256color").empty());
    const std::vector<std::string>& registered = KnownSequences();
    for (const auto& [name, sequence] : xterm) {
        SCOPED_TRACE(name);
        EXPECT_EQ(TranslateKey(TerminalInput::KeyName(name)), ExpectedKey(name));
        EXPECT_EQ(TranslateKey(TerminalInput::Sequence(sequence)), ExpectedKey(name));
        EXPECT_NE(std::find(registered.begin(), registered.end(), sequence), registered.end());
    }
}

TEST(KeyCodes, AltCodesOfLettersAndDigits) {
    struct Case {
        std::uint8_t character;
        std::uint16_t code;
        int digit;  // of Alt-1 to Alt-9
    };
    const Case cases[] = {
        {'x', 0x2D00, 0}, {'X', 0x2D00, 0}, {'g', 0x2200, 0}, {'1', 0x7800, 1}, {'5', 0x7C00, 5},
        {'9', 0x8000, 9}, {'0', 0x8100, 0}, {'-', 0x8200, 0}, {'=', 0x8300, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keys::AltCode(c.character), c.code) << c.character;
        EXPECT_EQ(keys::AltChar(c.code), std::toupper(c.character)) << c.character;
        EXPECT_EQ(keys::AltDigit(c.code), c.digit) << c.character;
    }
    EXPECT_EQ(keys::AltCode('!'), 0);
    EXPECT_EQ(keys::AltChar(0x2D78), 0);  // plain 'x' is no Alt code
    EXPECT_EQ(keys::AltChar(0), 0);
    EXPECT_EQ(keys::AltDigit(0x3B00), 0);  // F1
}

}  // namespace
}  // namespace ui
