/*
 * Fills and empties the shared help table, keeping its longest width in step with its lines.
 */
#include "program/viewers/help_loader.h"

#include <algorithm>

#include "platform/os/io_error.h"
#include "platform/os/text_file.h"

namespace program {

void LoadHelpLines(ProgramState& state) {
    HelpLineTable& lines = state.helpLines;
    lines.Free();
    // Free() leaves the width alone, so without this reset a reload could keep the width of an
    // earlier, wider text.
    lines.longestWidth = HelpLineTable::kMinimumWidth;
    os::TextFileReader help = os::TextFileReader::Open(state.paths.help);
    if (!help.IsOpen())
        os::EndWithConsoleMessage("Datei " + state.paths.help + " kann nicht geöffnet werden.");
    while (!help.AtEnd() && !lines.Full()) {
        std::optional<std::string> line = help.ReadLine();
        if (!line) os::ReportFatalIoError(help.Error(), os::IoOperation::Read);
        // Measured on the line as read, so a line whose copy is refused still widens the scroll
        // range.
        lines.longestWidth = std::max(lines.longestWidth, static_cast<std::uint16_t>(line->size()));
        lines.Append(*line);
    }
}

void FreeHelpLines(ProgramState& state) {
    state.helpLines.Free();
    state.helpLines.longestWidth = HelpLineTable::kMinimumWidth;
}

}  // namespace program
