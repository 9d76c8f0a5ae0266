#pragma once
// The beginnings of the messages that report a failed file of the engine; the file's full
// path follows them.
#include <cerrno>
#include <string_view>

#include "platform/os/cp437.h"

namespace engine {

inline constexpr std::string_view kOpenFailedMessage = "Fehler beim öffnen von "_cp437;
// VELTS.TRS alone writes "Öffnen" with a capital.
inline constexpr std::string_view kSystemRecordOpenFailedMessage = "Fehler beim Öffnen von "_cp437;
inline constexpr std::string_view kReadFailedMessage = "Lesefehler in der Datei ";
inline constexpr std::string_view kWriteFailedMessage = "Schreibfehler. ";
inline constexpr std::string_view kDiskFullMessage = "Datenträger voll. "_cp437;

// The message for a file that could not be created or written: the usual one, or, when the
// disk (or the user's quota) has no room left, the one that says so.
constexpr std::string_view FileFailureMessage(std::string_view usual, int error) {
    return error == ENOSPC || error == EDQUOT ? kDiskFullMessage : usual;
}

}  // namespace engine
