#pragma once
// Command codes of the window system. Commands are plain 16-bit codes; the program's own
// start above 100.
#include <cstdint>

namespace ui::cm {

inline constexpr std::uint16_t kQuit = 1;
// Close and zoom: info the window they are for; without one, the focused window.
inline constexpr std::uint16_t kClose = 4;
inline constexpr std::uint16_t kZoom = 5;
inline constexpr std::uint16_t kOk = 10;
inline constexpr std::uint16_t kCancel = 11;
inline constexpr std::uint16_t kYes = 12;
inline constexpr std::uint16_t kNo = 13;

// Broadcasts.
inline constexpr std::uint16_t kDefault = 50;           // Enter in a dialog: the default button
inline constexpr std::uint16_t kSelectWindowNum = 51;   // info: the window number
inline constexpr std::uint16_t kScrollBarChanged = 52;  // info: the scroll bar

}  // namespace ui::cm
