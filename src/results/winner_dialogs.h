#pragma once
// The two dialogs of the winner determination: "GEWINNERMITTLUNG" asks for the winning
// row, "GEWINNERGEBNISSE" shows the wins of the reduced system in the prize classes its
// matches can have (prize_classes.h).
// Both list the matches of the system the last result was reduced from (WinningRowSystem),
// which the row is checked against.
#include <cstdint>
#include <string>

#include "program/commands/command_context.h"

namespace results {

// "Gewinne der Klasse 1 : 12": the wins of a prize class (1 to 4) as the results show them.
std::string WinnerClassText(int prizeClass, std::uint16_t wins);

// Runs "GEWINNERMITTLUNG" until the user cancels it or confirms a valid row; an invalid
// one is refused with "Eingabefehler !" and shown again normalized. True when confirmed:
// the row then holds one outcome per match.
bool EnterWinningRow(const program::CommandContext& context, std::string& winningRow);

// Reads VELTS.TRG into the program state's counters (a file that cannot be opened or read
// is reported and leaves the counters it did not reach) and shows them with the row.
void ShowWinnerResults(const program::CommandContext& context, const std::string& winningRow);

}  // namespace results
