#pragma once
// The printout of the reduced system: the report's layout in plain ASCII, on pages of 72
// lines of which 62 take print and 10 are skipped with empty lines (no form feed is ever
// sent). The paper is taken to stand at the top of a page. At every page break the
// printout waits for a key, with the request's page-break display told which page comes
// next; A, a and Esc end it there, and R or r prints the rest without another wait. The
// last page is fed out to the top of the next one.
#include <string_view>

#include "engine/call/engine_call.h"
#include "engine/output/reduced_system.h"
#include "platform/os/cp437.h"

namespace engine {

inline constexpr std::string_view kPrinterNotReady = "      Drucker nicht bereit !";
inline constexpr std::string_view kPrinterFailed =
    "Die Ergebnisübertragung zum Drucker ist fehlgeschlagen !"_cp437;

// Prints the rows of the reduced system with its method parameters. A printer that is not
// ready, or that fails during the job, stops the call.
void PrintReducedSystem(EngineCall& run, const ReducedSystem& reduced);

}  // namespace engine
