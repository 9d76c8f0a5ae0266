#pragma once
// Where a command runs: on the screens, with the progress window and the beeping error box,
// or on the command line, with no terminal and its errors on standard error. The steps a
// command shares with both go through this, so that the screens and the command line
// make the same calls on the same files.
#include <string>
#include <string_view>

#include "engine/call/engine_outcome.h"
#include "engine/call/engine_request.h"

namespace program {

class CommandFrame {
public:
    virtual ~CommandFrame() = default;
    // Enters the engine with the request, completed by the frame's services and displays;
    // how the call ended.
    virtual engine::EngineOutcome EnterEngine(engine::EngineRequest request) = 0;
    // An error the user can correct or retry: the text in code page 437; a text that names a
    // file gives its path too, as the text holds it.
    virtual void ReportError(std::string_view text, std::string_view path = {}) = 0;
};

// The errors of a file read around a command, each followed by the file's path (the file
// system's UTF-8), in code page 437.
std::string OpenFailedText(const std::string& path);
std::string ReadFailedText(const std::string& path);
std::string NotFoundText(const std::string& path);

// "Eingabefehler !", centred: input that does not validate.
inline constexpr std::string_view kInputErrorText =
    "\x03"
    "Eingabefehler !";

}  // namespace program
