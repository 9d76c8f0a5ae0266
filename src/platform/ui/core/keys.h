#pragma once
// 16-bit key codes: scan code in the high byte, character in the low byte. Keys without a
// character (function keys, Alt combinations, cursor keys) have 0 in the low byte. The
// format is that of the os keyboard, which the engine polls: Esc and a code's character
// (os::KeyCharacter) are defined there, once.
#include <cstdint>

#include "platform/os/keyboard.h"

namespace ui::keys {

inline constexpr std::uint16_t kEsc = os::kKeyEsc;
inline constexpr std::uint16_t kBackspace = 0x0E08;
inline constexpr std::uint16_t kTab = 0x0F09;
inline constexpr std::uint16_t kShiftTab = 0x0F00;
inline constexpr std::uint16_t kEnter = 0x1C0D;
inline constexpr std::uint16_t kAltEnter = 0x1C00;
inline constexpr std::uint16_t kSpace = 0x3920;

inline constexpr std::uint16_t kF1 = 0x3B00;
inline constexpr std::uint16_t kF2 = 0x3C00;
inline constexpr std::uint16_t kF3 = 0x3D00;
inline constexpr std::uint16_t kF4 = 0x3E00;
inline constexpr std::uint16_t kF5 = 0x3F00;
inline constexpr std::uint16_t kF6 = 0x4000;
inline constexpr std::uint16_t kF7 = 0x4100;
inline constexpr std::uint16_t kF8 = 0x4200;
inline constexpr std::uint16_t kF9 = 0x4300;
inline constexpr std::uint16_t kF10 = 0x4400;
inline constexpr std::uint16_t kCtrlF5 = 0x6200;
inline constexpr std::uint16_t kCtrlF6 = 0x6300;
inline constexpr std::uint16_t kAltF3 = 0x6A00;

inline constexpr std::uint16_t kHome = 0x4700;
inline constexpr std::uint16_t kUp = 0x4800;
inline constexpr std::uint16_t kPgUp = 0x4900;
inline constexpr std::uint16_t kLeft = 0x4B00;
inline constexpr std::uint16_t kRight = 0x4D00;
inline constexpr std::uint16_t kEnd = 0x4F00;
inline constexpr std::uint16_t kDown = 0x5000;
inline constexpr std::uint16_t kPgDn = 0x5100;
inline constexpr std::uint16_t kIns = 0x5200;
inline constexpr std::uint16_t kDel = 0x5300;
inline constexpr std::uint16_t kCtrlLeft = 0x7300;
inline constexpr std::uint16_t kCtrlRight = 0x7400;
inline constexpr std::uint16_t kCtrlEnd = 0x7500;
inline constexpr std::uint16_t kCtrlPgDn = 0x7600;
inline constexpr std::uint16_t kCtrlHome = 0x7700;
inline constexpr std::uint16_t kCtrlPgUp = 0x8400;

inline constexpr std::uint16_t kAltE = 0x1200;
inline constexpr std::uint16_t kAltG = 0x2200;
inline constexpr std::uint16_t kAltX = 0x2D00;

// Ctrl and a letter: the letter's scan code with the control character.
inline constexpr std::uint16_t kCtrlD = 0x2004;
inline constexpr std::uint16_t kCtrlG = 0x2207;
inline constexpr std::uint16_t kCtrlS = 0x1F13;
inline constexpr std::uint16_t kCtrlV = 0x2F16;
inline constexpr std::uint16_t kCtrlY = 0x1519;

constexpr std::uint8_t ScanOf(std::uint16_t code) {
    return static_cast<std::uint8_t>(code >> 8);
}

// Scan code of the key that types a printable ASCII character; 0 for others.
std::uint8_t ScanOfCharacter(std::uint8_t ascii);
// Alt with a letter, a digit, '-' or '='; 0 for anything else.
std::uint16_t AltCode(std::uint8_t ch);
// The upper-case character of an Alt code, or 0.
std::uint8_t AltChar(std::uint16_t code);
// Alt-1 to Alt-9: the digit; otherwise 0.
int AltDigit(std::uint16_t code);

}  // namespace ui::keys
