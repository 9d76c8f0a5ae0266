#pragma once
// The rows of the last result for the slip or a provider: as text, one row a line and
// nothing else on it, in blocks of 12 rows (a slip's) parted by an empty line; or as CSV with
// a header, the row's number and one column a match. Outcomes in the player's draw
// character, matches in order; UTF-8, newline line ends.
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/cp437.h"
#include "program/commands/command_frame.h"
#include "program/state/program_state.h"

namespace results {

enum class ExportFormat { kText, kCsv };

inline constexpr std::size_t kSlipRows = 12;

inline constexpr std::string_view kNoExportText =
    "Export nicht möglich. Bitte neue Kürzung durchführen !"_cp437;
inline constexpr std::string_view kProgramFileText =
    "Export nicht in eine Datei des Programms: "_cp437;

// The rows in the format; nothing when their files cannot be read (reported through the
// frame). The last result must be valid.
std::optional<std::string> ExportedRows(const program::ProgramState& state,
                                        program::CommandFrame& frame, ExportFormat format);

// The rows written to the file at `path` (made anew, then put in place), refused while there
// is no valid result and for a file of the program's own; false when refused or failed,
// reported through the frame. The row count of the result on success.
std::optional<std::uint16_t> ExportRows(const program::ProgramState& state,
                                        program::CommandFrame& frame, ExportFormat format,
                                        const std::string& path);

}  // namespace results
