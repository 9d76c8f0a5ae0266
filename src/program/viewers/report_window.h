#pragma once
// A window over the report lines, or over lines of its own that go with it, numbered: its
// title is the number, ". " and the title text its creator gives, and the number is also the
// one the frame shows and Alt with the digit selects. It scrolls across the 78 columns of
// the report.
#include <memory>
#include <string_view>

#include "platform/ui/views/group.h"
#include "program/viewers/text_viewer_window.h"

namespace program {

// The lines a window owns, made before the window that draws them.
struct OwnedLines {
    std::unique_ptr<const LineTable> ownLines;
};

class ReportWindow : private OwnedLines, public TextViewerWindow {
public:
    static constexpr int kColumns = 78;

    ReportWindow(const ui::Rect& bounds, std::string_view titleText, int number,
                 const LineTable& lines);
    ReportWindow(const ui::Rect& bounds, std::string_view titleText, int number,
                 std::unique_ptr<const LineTable> lines);
};

// Closes every report window on the desktop, with the lines they own. They show the last
// result, its report or a table made from it: when that result is replaced or made
// invalid they go with it, so that none shows an earlier result under a number that the
// next result's windows take again. Called by a command, never from a window's own
// handling, so they go at once and the memory they hold is free again.
void CloseReportWindows(ui::Group& desktop);

}  // namespace program
