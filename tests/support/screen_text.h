#pragma once
// Reading a screen as its rows of code page 437 characters, a memory screen's or a
// terminal's, and the texts that tests build to compare with them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/testing/memory_screen.h"

namespace testing_support {

// Every row of the screen.
std::vector<std::string> ScreenRows(const ui::MemoryScreen& screen);
// Whether a row holds the text (UTF-8) anywhere.
bool Contains(const std::vector<std::string>& rows, std::string_view utf8);
// The rows inside the frame of the dialog whose top frame row carries the title (UTF-8),
// without the blanks at their ends; empty when no such frame is shown.
std::vector<std::string> FramedLines(const std::vector<std::string>& rows, std::string_view title);

// The text n times over.
std::string Repeat(std::string_view text, int n);
// The text made up with blanks, or cut, to the width.
std::string Padded(std::string text, std::size_t width);

}  // namespace testing_support
