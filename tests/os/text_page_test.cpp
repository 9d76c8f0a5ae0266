// The lines per inch for a driver queue's text page, against the text filter's rule as
// measured with cups-filters' texttopdf through a scheduler.
#include "platform/os/text_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The filter's lines on a page: the height between the margins in inches times the lines
// per inch, rounded down.
int FilterLines(double paperLength, double top, double bottom, double linesPerInch) {
    return static_cast<int>(std::floor((paperLength - top - bottom) / 72 * linesPerInch));
}

TEST(TextPage, TheRuleIsWhatTheFilterDid) {
    struct Measured {
        double length, top, bottom, linesPerInch;
        int lines;
    };
    // A4 (842 points) and Letter (792) through texttopdf; the margins set by page-top and
    // page-bottom.
    const std::vector<Measured> measured = {
        {842, 18, 18, 6.431, 71}, {842, 18, 18, 6.433, 72}, {842, 18, 18, 6.521, 72},
        {842, 18, 18, 6.522, 73}, {842, 9, 9, 6.5, 74},     {842, 0, 36, 6.5, 72},
        {842, 36, 36, 6, 64},     {792, 18, 18, 6.85, 71},  {792, 18, 18, 6.86, 72},
        {792, 18, 18, 6.95, 72},  {792, 18, 18, 6.96, 73},  {792, 36, 36, 6.5, 65},
        {1008, 18, 18, 6, 81},
    };
    for (const Measured& m : measured)
        EXPECT_EQ(FilterLines(m.length, m.top, m.bottom, m.linesPerInch), m.lines)
            << m.length << " " << m.top << " " << m.bottom << " " << m.linesPerInch;
}

TEST(TextPage, TheFilterPutsExactlyOnePrinterPageOnEachSheet) {
    struct Case {
        const char* paper;
        double length, top, bottom;
    };
    const std::vector<Case> cases = {
        {"A4 as the queue reports it", 842, 18, 18},
        {"A4 to the hundredth of a millimetre", 841.89, 18, 18},
        {"Letter", 792, 18, 18},
        {"Legal", 1008, 18, 18},
        {"A4 between wide margins", 842, 36, 36},
        {"A5", 595.28, 18, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        const double lpi = os::TextLinesPerInch(c.length, c.top, c.bottom);
        EXPECT_DOUBLE_EQ(lpi * 1000, std::round(lpi * 1000)) << "a thousandth";
        // The value, and a thousandth either way, still give the same page.
        for (double tilt : {-0.001, 0.0, 0.001})
            EXPECT_EQ(FilterLines(c.length, c.top, c.bottom, lpi + tilt), os::kPrinterPageLines)
                << lpi + tilt;
    }
}

}  // namespace
