#pragma once
// The two dialogs of the winner determination: "GEWINNERMITTLUNG" asks for the winning
// row, "GEWINNERGEBNISSE" shows the wins of the reduced system in the prize classes its
// matches can have (prize_classes.h).
// Both list the matches of the system the last result was reduced from (WinningRowSystem),
// which the row is checked against.
#include <cstdint>
#include <string>

#include "program/commands/command_context.h"
#include "results/winnings.h"

namespace results {

// The longest quota typed: "99.999.999,99".
inline constexpr std::size_t kQuotaLength = 13;

// Runs "GEWINNERMITTLUNG" until the user cancels it or confirms a valid row and quotas (one
// field per class of the system, blank for none); an invalid row is refused with
// "Eingabefehler !" and shown again normalized, a quota that is no amount with a box that
// names its class, and the dialog shown again with the focus in its field. True when confirmed: the
// row then holds one outcome per match.
bool EnterWinningRow(const program::CommandContext& context, std::string& winningRow,
                     Quotas& quotas);

// Reads VELTS.TRG into the program state's counters (a file that cannot be opened or read
// is reported and leaves the counters it did not reach) and shows them with the row; with
// any quota, the winnings too (WinnerLines), in a larger dialog.
void ShowWinnerResults(const program::CommandContext& context, const std::string& winningRow,
                       const Quotas& quotas = {});

}  // namespace results
