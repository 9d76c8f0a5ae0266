/*
 * Builds numbered viewers over either a shared table or one handed over with the window; both
 * constructors share the title format and column count.
 */
#include "program/viewers/report_window.h"

#include <string>

namespace program {
namespace {

// The number in at most three digits, its leading ones.
std::string NumberedTitle(int number, std::string_view titleText) {
    constexpr std::size_t kMaxDigits = 3;
    // Only the title is cut: 1234 shows as "123. ", while the window itself still receives 1234.
    return std::to_string(number).substr(0, kMaxDigits) + ". " + std::string(titleText);
}

}  // namespace

ReportWindow::ReportWindow(const ui::Rect& bounds, std::string_view titleText, int number,
                           const LineTable& lines)
    : TextViewerWindow(bounds, NumberedTitle(number, titleText), number, lines, kColumns) {}

// OwnedLines is the first base, so the table exists before the viewer takes a reference to it and
// is destroyed after the viewer. The pointer must not be null.
ReportWindow::ReportWindow(const ui::Rect& bounds, std::string_view titleText, int number,
                           std::unique_ptr<const LineTable> lines)
    : OwnedLines{std::move(lines)},
      TextViewerWindow(bounds, NumberedTitle(number, titleText), number, *ownLines, kColumns) {}

}  // namespace program
