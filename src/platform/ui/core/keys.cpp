/*
 * Converts between characters and the 16-bit codes of keys pressed with Alt. AltCode builds a code
 * from a character, and AltChar inverts it by trying candidates through AltCode, so the two agree
 * by construction. AltDigit computes its digit straight from the scan code. The functions keep no
 * state, and 0 stands for no match in all of them.
 */
#include "platform/ui/core/keys.h"

#include <array>
#include <string_view>

namespace ui::keys {
namespace {

// Scan codes of the printable ASCII characters 0x20 to 0x7E on the standard keyboard.
constexpr std::array<std::uint8_t, 95> kPrintableScan = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,
};

constexpr std::uint8_t kAltDigitScan = 0x78;  // Alt-1; Alt-0 follows Alt-9
constexpr std::uint8_t kAltMinusScan = 0x82;
constexpr std::uint8_t kAltEqualsScan = 0x83;

}  // namespace

std::uint8_t ScanOfCharacter(std::uint8_t ascii) {
    // The range check also guards the index: 0x7E - 0x20 is 94, the last of the 95 entries.
    return ascii >= 0x20 && ascii < 0x7F ? kPrintableScan[ascii - 0x20] : 0;
}

std::uint16_t AltCode(std::uint8_t ch) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<std::uint8_t>(ch - 'a' + 'A');
    if (ch >= 'A' && ch <= 'Z') return static_cast<std::uint16_t>(ScanOfCharacter(ch) << 8);
    // Digits with Alt have scan codes apart from the plain keys: '3' gives 0x78 + 2, so the code
    // 0x7A00, though its plain scan code is 0x04.
    if (ch >= '1' && ch <= '9') return static_cast<std::uint16_t>((kAltDigitScan + ch - '1') << 8);
    if (ch == '0') return static_cast<std::uint16_t>((kAltDigitScan + 9) << 8);
    if (ch == '-') return kAltMinusScan << 8;
    if (ch == '=') return kAltEqualsScan << 8;
    return 0;
}

std::uint8_t AltChar(std::uint16_t code) {
    if (code == 0 || os::KeyCharacter(code) != 0) return 0;
    // Upper case is enough, since AltCode gives both cases of a letter the same code.
    constexpr std::string_view kCandidates = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-=";
    for (char c : kCandidates)
        if (AltCode(static_cast<std::uint8_t>(c)) == code) return static_cast<std::uint8_t>(c);
    return 0;
}

int AltDigit(std::uint16_t code) {
    int scan = ScanOf(code);
    // The range ends at Alt-9, 0x78 + 8; the next scan code is Alt-0, which gives 0 like any other
    // key.
    if (os::KeyCharacter(code) != 0 || scan < kAltDigitScan || scan > kAltDigitScan + 8) return 0;
    return scan - kAltDigitScan + 1;
}

}  // namespace ui::keys
