/*
 * Builds the German file error texts in code page 437. The path arrives in UTF-8 and is converted
 * before it is joined to the fixed words, so that one text never mixes two encodings.
 */
#include "program/commands/command_frame.h"

#include "platform/os/cp437.h"

namespace program {

std::string OpenFailedText(const std::string& path) {
    return std::string("Fehler beim öffnen der Datei "_cp437) + cp437::FromUtf8(path);
}

std::string ReadFailedText(const std::string& path) {
    return "Lesefehler !  " + cp437::FromUtf8(path);
}

std::string NotFoundText(const std::string& path) {
    return "Datei " + cp437::FromUtf8(path) + " nicht gefunden.";
}

}  // namespace program
