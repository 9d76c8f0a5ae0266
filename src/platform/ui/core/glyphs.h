#pragma once
// The code page 437 characters the views draw, named after their shape: box lines, shades
// and blocks, arrows and marks. Each view names what it uses them for.
#include <cstdint>

namespace ui::glyphs {

struct BoxLines {
    std::uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};
inline constexpr BoxLines kSingleLines = {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};  // ┌ ┐ └ ┘ ─ │
inline constexpr BoxLines kDoubleLines = {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};  // ╔ ╗ ╚ ╝ ═ ║
// Where a single rule across a box meets its left and its right side.
inline constexpr std::uint8_t kSingleLeftTee = 0xC3;   // ├
inline constexpr std::uint8_t kSingleRightTee = 0xB4;  // ┤

inline constexpr std::uint8_t kLightShade = 0xB0;      // ░
inline constexpr std::uint8_t kMediumShade = 0xB1;     // ▒
inline constexpr std::uint8_t kFullBlock = 0xDB;       // █
inline constexpr std::uint8_t kLowerHalfBlock = 0xDC;  // ▄
inline constexpr std::uint8_t kUpperHalfBlock = 0xDF;  // ▀
inline constexpr std::uint8_t kSquare = 0xFE;          // ■

inline constexpr std::uint8_t kArrowUp = 0x18;        // ↑
inline constexpr std::uint8_t kArrowUpDown = 0x12;    // ↕
inline constexpr std::uint8_t kTriangleUp = 0x1E;     // ▲
inline constexpr std::uint8_t kTriangleDown = 0x1F;   // ▼
inline constexpr std::uint8_t kTriangleLeft = 0x11;   // ◄
inline constexpr std::uint8_t kTriangleRight = 0x10;  // ►
inline constexpr std::uint8_t kBullet = 0x07;         // •

}  // namespace ui::glyphs
