#pragma once
// The command line, read before anything else is done: either what the program starts
// with, or an answer that ends it at once (usage, version, or a refusal), printed without
// the screen ever being taken or a file touched. `veltron [--dir DIR] [VERB [OPTIONS]
// [WORDS]]`: the options before the verb hold for the verb and for the screens; without a
// verb the screens start.
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "shell/verbs/verb.h"

namespace shell {

struct StartOptions {
    std::optional<std::string> folder;  // --dir
    const Verb* verb = nullptr;         // none: the screens
    VerbArguments verbArguments{};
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

// The one line of a usage error: what is wrong, and where the usage is shown.
CommandLineAnswer UsageRefusal(std::string_view what);

// A verb's usage error ("veltron: VERB: WHAT ...") written to `errors`; its exit status.
int RefuseVerbArguments(std::FILE* errors, std::string_view verb, std::string_view what);

// The screens started without a terminal on standard input and output: they would write
// the terminal's codes into a file and end at once. The verbs need none.
CommandLineAnswer NoTerminalRefusal();

}  // namespace shell
