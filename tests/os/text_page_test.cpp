// The lines and characters per inch for a driver queue's text page, against the text
// filter's rules as measured with cups-filters' texttopdf through a scheduler.
#include "platform/os/text_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// What the filter fits between two margins: the lines of a page down the paper's length at
// lpi, or the characters of a line across its width at cpi; the room in inches times the
// number per inch, rounded down.
int FilterFits(double paper, double margin, double otherMargin, double perInch) {
    return static_cast<int>(std::floor((paper - margin - otherMargin) / 72 * perInch));
}

TEST(TextPage, TheRulesAreWhatTheFilterDid) {
    struct Measured {
        double paper, margin, otherMargin, perInch;
        int fits;
    };
    const std::vector<Measured> measured = {
        // Lines down A4 (842 points) and Letter (792) at lpi; the margins set by page-top
        // and page-bottom.
        {842, 18, 18, 6.431, 71},
        {842, 18, 18, 6.433, 72},
        {842, 18, 18, 6.521, 72},
        {842, 18, 18, 6.522, 73},
        {842, 9, 9, 6.5, 74},
        {842, 0, 36, 6.5, 72},
        {842, 36, 36, 6, 64},
        {792, 18, 18, 6.85, 71},
        {792, 18, 18, 6.86, 72},
        {792, 18, 18, 6.95, 72},
        {792, 18, 18, 6.96, 73},
        {792, 36, 36, 6.5, 65},
        {1008, 18, 18, 6, 81},
        // Characters across A4 (595), Letter (612), A5 (420) and Executive (522) at cpi; the
        // driver's margins (18) or those set by page-left and page-right.
        {595, 18, 18, 10, 77},
        {612, 18, 18, 10, 80},
        {420, 18, 18, 12.74, 67},
        {420, 18, 18, 12.75, 68},
        {420, 18, 18, 12.844, 68},
        {420, 9, 9, 12, 67},
        {420, 9, 9, 12.75, 71},
        {522, 18, 18, 10, 67},
        {522, 18, 18, 10.07, 67},
        {522, 18, 18, 10.08, 68},
    };
    for (const Measured& m : measured)
        EXPECT_EQ(FilterFits(m.paper, m.margin, m.otherMargin, m.perInch), m.fits)
            << m.paper << " " << m.margin << " " << m.otherMargin << " " << m.perInch;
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
            EXPECT_EQ(FilterFits(c.length, c.top, c.bottom, lpi + tilt), os::kPrinterPageLines)
                << lpi + tilt;
    }
}

TEST(TextPage, TheWidestLineFitsOneLineOfEverySheet) {
    struct Case {
        const char* paper;
        double width;
        bool tenFit;  // ten characters an inch, as a printer sets its text
    };
    const std::vector<Case> cases = {
        {"A4", 595.28, true},     {"Letter", 612, true},     {"Legal", 612, true},
        {"A5", 419.53, false},    {"Executive", 522, false}, {"JIS B5", 515.91, false},
        {"ISO B5", 498.9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        const double cpi = os::TextCharactersPerInch(c.width, 18, 18);
        EXPECT_DOUBLE_EQ(cpi * 1000, std::round(cpi * 1000)) << "a thousandth";
        if (c.tenFit) {
            EXPECT_EQ(cpi, 10);
            EXPECT_GE(FilterFits(c.width, 18, 18, cpi), os::kPrinterLineWidth);
            continue;
        }
        // Set no closer than it must be: the value, and a thousandth either way, give a line
        // of exactly the widest.
        for (double tilt : {-0.001, 0.0, 0.001})
            EXPECT_EQ(FilterFits(c.width, 18, 18, cpi + tilt), os::kPrinterLineWidth) << cpi + tilt;
    }
}

}  // namespace
