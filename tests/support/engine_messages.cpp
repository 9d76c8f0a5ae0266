/*
 * Puts together the verdicts that carry a row count or a file path.
 */
#include "support/engine_messages.h"

#include <cstdio>

namespace testing_support {

std::string SuccessMessage(std::size_t count) {
    char field[16];
    // Pads to six characters: 3 becomes five blanks and the digit.
    std::snprintf(field, sizeof field, "%6zu", count);
    return field + std::string(kSuccessText);
}

std::string SystemFileOpenFailed(const std::string& path) {
    // Differs from OpenFailed in the capital Ö alone, so the two cannot be merged.
    return cp437::FromUtf8("Fehler beim Öffnen von " + path);
}

std::string OpenFailed(const std::string& path) {
    return cp437::FromUtf8("Fehler beim öffnen von " + path);
}

std::string ReadFailed(const std::string& path) {
    return cp437::FromUtf8("Lesefehler in der Datei " + path);
}

std::string WriteFailed(const std::string& path) {
    return cp437::FromUtf8("Schreibfehler. " + path);
}

}  // namespace testing_support
