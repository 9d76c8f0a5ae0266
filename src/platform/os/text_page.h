#pragma once
// The text page of a CUPS queue that formats plain text itself (a driver queue): its text
// filter fits (paper length - top margin - bottom margin) / 72 * lpi lines on a page and
// (paper width - left margin - right margin) / 72 * cpi characters on a line, each rounded
// down, all lengths in points (cups-filters' texttopdf, measured); a longer line goes on
// in the next. The printer's page is a fixed number of lines, so that page must come out
// exactly that long, and its widest line must not be broken.
#include "platform/os/printer.h"

namespace os {

// The lines per inch, to a thousandth as the job option carries it, that make the text
// filter's page exactly kPrinterPageLines long on paper of this length between these
// margins (points). Half a line to spare each way, so that rounding never tips it.
double TextLinesPerInch(double paperLength, double topMargin, double bottomMargin);

// The characters per inch, to a thousandth, at which the text filter's line holds
// kPrinterLineWidth characters on paper of this width between these margins (points): 10,
// as a printer sets its text, where that fits (A4, Letter, Legal), closer on narrower paper
// (A5, Executive). Half a character to spare, as for the lines.
double TextCharactersPerInch(double paperWidth, double leftMargin, double rightMargin);

}  // namespace os
