#pragma once
// Which handler runs for which of the program's commands.
#include <cstdint>

namespace shell {

class VeltronApp;
using CommandHandler = void (*)(VeltronApp&);

// Null for a command that has no handler yet.
CommandHandler HandlerFor(std::uint16_t command);

}  // namespace shell
