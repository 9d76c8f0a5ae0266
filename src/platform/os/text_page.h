#pragma once
// The text page of a CUPS queue that formats plain text itself (a driver queue): its text
// filter fits (paper length - top margin - bottom margin) / 72 * lpi lines on a page,
// rounded down, all lengths in points (cups-filters' texttopdf, measured). The printer's
// page is a fixed number of lines, so that page must come out exactly that long.
#include "platform/os/printer.h"

namespace os {

// The lines per inch, to a thousandth as the job option carries it, that make the text
// filter's page exactly kPrinterPageLines long on paper of this length between these
// margins (points). Half a line to spare each way, so that rounding never tips it.
double TextLinesPerInch(double paperLength, double topMargin, double bottomMargin);

}  // namespace os
