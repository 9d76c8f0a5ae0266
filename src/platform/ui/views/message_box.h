#pragma once
// The standard message box: 40 x 9, centred on the desktop, modal, with its text and one
// "O~K~" button. The kind gives the title: "Error", "Information" or "Confirm".
#include <cstdint>
#include <string_view>

namespace ui {

class Application;

enum class MessageKind : std::uint8_t { kError, kInformation, kConfirmation };

inline constexpr int kMessageBoxWidth = 40;
inline constexpr int kMessageBoxHeight = 9;
// The room of its text: lines of this width, wrapped at blanks, below the frame's top.
inline constexpr int kMessageBoxTextWidth = kMessageBoxWidth - 6;
inline constexpr int kMessageBoxTextLines = 4;

// The command that closed the box: Ok, or Cancel for Esc and the close icon.
std::uint16_t MessageBox(Application& app, std::string_view text, MessageKind kind);

}  // namespace ui
