#include "results/row_export.h"

#include <cerrno>

#include "platform/os/binary_file.h"
#include "program/state/program_file_guard.h"
#include "results/kept_rows.h"

namespace results {
namespace {

// The row's outcomes with the draw in the player's character.
std::string Outcomes(const engine::TipRow& row, char drawCharacter) {
    std::string outcomes(row.View());
    for (char& outcome : outcomes)
        if (outcome == '0' || outcome == 'X') outcome = drawCharacter;
    return outcomes;
}

std::string CsvHeader(std::size_t matches) {
    std::string header = "Reihe";
    for (std::size_t m = 1; m <= matches; ++m) header += ",Spiel " + std::to_string(m);
    return header + "\n";
}

std::string CsvLine(std::size_t number, std::string_view outcomes) {
    std::string line = std::to_string(number);
    for (char outcome : outcomes) (line += ',') += outcome;
    return line + "\n";
}

}  // namespace

std::optional<std::string> ExportedRows(const program::ProgramState& state,
                                        program::CommandFrame& frame, ExportFormat format) {
    std::string text;
    std::size_t number = 0;
    const bool read = ForEachKeptRow(state, frame, [&](const engine::TipRow& row) {
        const std::string outcomes = Outcomes(row, state.system.drawCharacter);
        ++number;
        if (format == ExportFormat::kCsv) {
            if (number == 1) text += CsvHeader(outcomes.size());
            text += CsvLine(number, outcomes);
            return;
        }
        if (number > 1 && (number - 1) % kSlipRows == 0) text += '\n';
        text += outcomes + '\n';
    });
    if (!read) return std::nullopt;
    return text;
}

std::optional<std::uint16_t> ExportRows(const program::ProgramState& state,
                                        program::CommandFrame& frame, ExportFormat format,
                                        const std::string& path) {
    if (!state.lastResult.valid) {
        frame.ReportError(kNoExportText);
        return std::nullopt;
    }
    const std::string shownPath = cp437::FromUtf8(path);
    if (program::IsProgramFile(state, path)) {
        frame.ReportError(std::string(kProgramFileText) + shownPath, shownPath);
        return std::nullopt;
    }
    const std::optional<std::string> text = ExportedRows(state, frame, format);
    if (!text) return std::nullopt;
    os::BinaryFile file = os::BinaryFile::Create(path);
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text->data()), text->size());
    if (!file.IsOpen()) {
        frame.ReportError(program::OpenFailedText(path), shownPath);
        return std::nullopt;
    }
    if (!file.Write(bytes) || !file.Close()) {
        frame.ReportError("Schreibfehler. " + shownPath, shownPath);
        return std::nullopt;
    }
    return state.lastResult.reducedRowCount;
}

}  // namespace results
