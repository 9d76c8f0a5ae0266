#include "platform/os/text_page.h"

#include <algorithm>
#include <cmath>

namespace os {
namespace {

// So many per inch, to a thousandth, that `count` of them and a half fill the points.
double PerInch(int count, double points) {
    constexpr double kPointsPerInch = 72;
    const double perInch = (count + 0.5) / (points / kPointsPerInch);
    return std::round(perInch * 1000) / 1000;
}

}  // namespace

double TextLinesPerInch(double paperLength, double topMargin, double bottomMargin) {
    return PerInch(kPrinterPageLines, paperLength - topMargin - bottomMargin);
}

double TextCharactersPerInch(double paperWidth, double leftMargin, double rightMargin) {
    constexpr double kPrinterCharactersPerInch = 10;
    return std::max(kPrinterCharactersPerInch,
                    PerInch(kPrinterLineWidth, paperWidth - leftMargin - rightMargin));
}

}  // namespace os
