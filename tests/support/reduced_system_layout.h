#pragma once
// A reduced system laid out as the program puts it in its report and on paper, built from
// the coverage and the kept rows alone: the expectations of the tests that run the whole
// program.
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct ReducedSystemLayout {
    // Per match its covered outcomes in column order, as typed ("102", "10", "02", "1").
    std::vector<std::string> coverage;
    // The kept rows, numbered over the multi-way matches with the first varying slowest.
    std::vector<std::uint16_t> rows;
    std::string methodLabel;   // as the report writes it: "  ( MINUS2 )        : "
    std::string methodSuffix;  // "     ( Klasse 2 )", or empty
};

// VELTS.BLD: code page 437, lines ended by CR LF.
std::string ReportText(const ReducedSystemLayout& system);

// What the printer receives when every page break is answered with a key to go on: the
// header in plain ASCII, pages of 72 lines of which 62 take print, a block begun while its
// lines up to the closing empty ones fit, the last page fed to its end. CR LF.
std::string PrintoutText(const ReducedSystemLayout& system);

}  // namespace testing_support
