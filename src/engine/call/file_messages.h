#pragma once
// The beginnings of the messages that report a failed file of the engine; the file's full
// path follows them.
#include <string_view>

#include "platform/os/cp437.h"

namespace engine {

inline constexpr std::string_view kOpenFailedMessage = "Fehler beim öffnen von "_cp437;
// VELTS.TRS alone writes "Öffnen" with a capital.
inline constexpr std::string_view kSystemRecordOpenFailedMessage = "Fehler beim Öffnen von "_cp437;
inline constexpr std::string_view kReadFailedMessage = "Lesefehler in der Datei ";
inline constexpr std::string_view kWriteFailedMessage = "Schreibfehler. ";

}  // namespace engine
