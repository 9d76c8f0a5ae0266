#include "platform/ui/terminal/key_translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <set>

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

TEST(KeyTranslation, TerminalInputBecomesKeyCodes) {
    using TI = TerminalInput;
    const KeyCase cases[] = {
        {TI::KeyName("KEY_F(1)"), {keys::kF1}},
        {TI::KeyName("KEY_F(2)"), {keys::kF2}},
        {TI::KeyName("KEY_F(3)"), {keys::kF3}},
        {TI::KeyName("KEY_F(4)"), {keys::kF4}},
        {TI::KeyName("KEY_F(5)"), {keys::kF5}},
        {TI::KeyName("KEY_F(6)"), {keys::kF6}},
        {TI::KeyName("KEY_F(7)"), {keys::kF7}},
        {TI::KeyName("KEY_F(10)"), {keys::kF10}},
        {TI::KeyName("KEY_F(12)"), {0x8600}},
        {TI::KeyName("KEY_F(14)"), {0x5500}},  // Shift-F2
        {TI::KeyName("KEY_F(30)"), {keys::kCtrlF6}},
        {TI::KeyName("KEY_F(29)"), {keys::kCtrlF5}},
        {TI::KeyName("KEY_F(51)"), {keys::kAltF3}},
        {TI::Sequence("\033x"), {keys::kAltX}},
        {TI::Sequence("\033X"), {keys::kAltX}},
        {TI::Sequence("\033g"), {keys::kAltG}},
        {TI::Sequence("\033f"), {0x2100}},
        {TI::Sequence("\0331"), {0x7800}},
        {TI::Sequence("\0339"), {0x8000}},
        {TI::Sequence("\033-"), {0x8200}},
        {TI::Sequence("\033[1~"), {keys::kHome}},
        {TI::Sequence("\033[4~"), {keys::kEnd}},
        {TI::Sequence("\033OH"), {keys::kHome}},
        {TI::Sequence("\033[F"), {keys::kEnd}},
        {TI::Sequence("\033[17;5~"), {keys::kCtrlF6}},
        {TI::Sequence("\033[1;3R"), {keys::kAltF3}},
        {TI::Sequence("\033[1;2P"), {0x5400}},  // Shift-F1
        {TI::Character(9), {keys::kTab}},
        {TI::KeyName("KEY_BTAB"), {keys::kShiftTab}},
        {TI::Character(13), {keys::kEnter}},
        {TI::KeyName("KEY_ENTER"), {keys::kEnter}},
        {TI::Character(27), {keys::kEsc}},
        {TI::Character(0x7F), {keys::kBackspace}},
        {TI::KeyName("KEY_BACKSPACE"), {keys::kBackspace}},
        {TI::KeyName("KEY_UP"), {keys::kUp}},
        {TI::KeyName("KEY_DOWN"), {keys::kDown}},
        {TI::KeyName("KEY_LEFT"), {keys::kLeft}},
        {TI::KeyName("KEY_RIGHT"), {keys::kRight}},
        {TI::KeyName("KEY_HOME"), {keys::kHome}},
        {TI::KeyName("KEY_END"), {keys::kEnd}},
        {TI::KeyName("KEY_IC"), {keys::kIns}},
        {TI::KeyName("KEY_DC"), {keys::kDel}},
        {TI::KeyName("KEY_PPAGE"), {keys::kPgUp}},
        {TI::KeyName("KEY_NPAGE"), {keys::kPgDn}},
        {TI::KeyName("KEY_SLEFT"), {keys::kLeft, true}},
        {TI::KeyName("KEY_SR"), {keys::kUp, true}},
        {TI::KeyName("kLFT5"), {keys::kCtrlLeft}},
        {TI::KeyName("kNXT5"), {keys::kCtrlPgDn}},
        {TI::Character('a'), {0x1E61}},
        {TI::Character('A'), {0x1E41}},
        {TI::Character('0'), {0x0B30}},
        {TI::Character('x'), {0x2D78}},
        {TI::Character(' '), {keys::kSpace}},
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

TEST(KeyTranslation, EveryRegisteredSequenceIsAKeyOrAModifiedCursorKey) {
    ASSERT_FALSE(KnownSequences().empty());
    const std::regex modifiedCursorKey("\033\\[[1-6];[2-8][ABCDHF~]");
    for (const std::string& sequence : KnownSequences())
        EXPECT_TRUE(TranslateKey(TerminalInput::Sequence(sequence)).has_value() ||
                    std::regex_match(sequence, modifiedCursorKey))
            << sequence.substr(1);
}

TEST(KeyCodes, AltCodesOfLettersAndDigits) {
    EXPECT_EQ(keys::AltCode('x'), keys::kAltX);
    EXPECT_EQ(keys::AltChar(keys::kAltX), 'X');
    EXPECT_EQ(keys::AltChar(keys::AltCode('-')), '-');
    EXPECT_EQ(keys::AltChar(0x2D78), 0);  // plain 'x' is no Alt code
    for (int digit = 1; digit <= 9; ++digit)
        EXPECT_EQ(keys::AltDigit(keys::AltCode(static_cast<std::uint8_t>('0' + digit))), digit);
    EXPECT_EQ(keys::AltDigit(keys::AltCode('0')), 0);
    EXPECT_EQ(keys::AltDigit(keys::kF1), 0);
}

}  // namespace
}  // namespace ui
