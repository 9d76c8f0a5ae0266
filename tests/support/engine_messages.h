#pragma once
// The engine's verdicts as VELTS.BMS holds them, in code page 437. Written out here, not
// taken from the engine, so that a changed text fails the tests.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/os/cp437.h"

namespace testing_support {

inline constexpr std::string_view kSuccessText = "Kürzung fehlerfrei durchgeführt."_cp437;
inline constexpr std::string_view kOutOfMemoryMessage =
    "Für das gewählte Mehrwegsystem ist der Speicher zu klein !"_cp437;
inline constexpr std::string_view kTooBigMessage =
    "Dieses Mehrwegsystem kann nicht behandelt werden !";
inline constexpr std::string_view kNoMinus1Message =
    "Dieses Mehrwegsystem kann auf M1 nicht reduziert werden !";
inline constexpr std::string_view kUserAbortMessage = "Benutzerabbruch !";
inline constexpr std::string_view kParameterErrorMessage = "Parameteruebergabefehler !";
inline constexpr std::string_view kPrintFinishedMessage =
    "Die Ergebnisübertragung zum Drucker ist beendet."_cp437;
inline constexpr std::string_view kPrintFailedMessage =
    "Die Ergebnisübertragung zum Drucker ist fehlgeschlagen !"_cp437;
inline constexpr std::string_view kPrintMayStillPrintMessage =
    "Keine Antwort vom Drucker. Der Ausdruck kann trotzdem noch erscheinen !";

// The row count right-aligned in six characters, then the success text.
std::string SuccessMessage(std::size_t count);

// The failures of a file: their text, then the file's full path (given in UTF-8).
std::string SystemFileOpenFailed(const std::string& path);  // VELTS.TRS
std::string OpenFailed(const std::string& path);            // the result files
std::string ReadFailed(const std::string& path);
std::string WriteFailed(const std::string& path);

}  // namespace testing_support
