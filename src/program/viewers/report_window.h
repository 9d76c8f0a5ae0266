#pragma once
// A window over the report lines, numbered: its title is the number, ". " and the title
// text its creator gives, and the number is also the one the frame shows and Alt with the
// digit selects. It scrolls across the 78 columns of the report.
#include <string_view>

#include "program/viewers/text_viewer_window.h"

namespace program {

class ReportWindow : public TextViewerWindow {
public:
    static constexpr int kColumns = 78;

    ReportWindow(const ui::Rect& bounds, std::string_view titleText, int number,
                 const ReportLineTable& lines);
};

}  // namespace program
