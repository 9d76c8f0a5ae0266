#pragma once
// The command line, read before anything else is done: either what the program starts
// with, or an answer that ends it at once (usage, version, or a refusal), printed without
// the screen ever being taken. `veltron [--dir DIR]`; the words after the options are
// commands, and none is known yet.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace shell {

struct StartOptions {
    std::optional<std::string> folder;  // --dir
};

struct CommandLineAnswer {
    std::string text;  // UTF-8, lines ended by '\n'
    bool onStandardError = false;
    int exitStatus = 0;
};

inline constexpr int kUsageErrorStatus = 2;

// The arguments after the program's name.
std::variant<StartOptions, CommandLineAnswer> ReadCommandLine(
    std::span<const std::string_view> arguments);

}  // namespace shell
