#include "platform/os/text_page.h"

#include <cmath>

namespace os {

double TextLinesPerInch(double paperLength, double topMargin, double bottomMargin) {
    constexpr double kPointsPerInch = 72;
    const double textInches = (paperLength - topMargin - bottomMargin) / kPointsPerInch;
    const double linesPerInch = (kPrinterPageLines + 0.5) / textInches;
    return std::round(linesPerInch * 1000) / 1000;
}

}  // namespace os
