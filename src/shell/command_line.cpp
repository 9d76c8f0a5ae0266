#include "shell/command_line.h"

#include "program/state/program_state.h"

namespace shell {
namespace {

constexpr std::string_view kUsage =
    "Aufruf: veltron [--dir ORDNER]\n"
    "        veltron --help | --version\n"
    "\n"
    "Systemwetten im Fußball-Toto eingeben, kürzen, ausgeben, drucken und auswerten.\n"
    "\n"
    "  --dir ORDNER  die Dateien in ORDNER halten (angelegt, wenn er fehlt)\n"
    "  --help        diese Übersicht zeigen\n"
    "  --version     Name und Version zeigen\n"
    "\n"
    "Ohne --dir liegen die Dateien neben dem Programm, wenn die Hilfe VELTS.HLP dort\n"
    "steht, sonst in $XDG_DATA_HOME/veltron (ohne XDG_DATA_HOME: ~/.local/share/veltron).\n";

CommandLineAnswer Refusal(std::string_view what) {
    return {.text = "veltron: " + std::string(what) + " (veltron --help zeigt den Aufruf)\n",
            .onStandardError = true,
            .exitStatus = kUsageErrorStatus};
}

}  // namespace

std::variant<StartOptions, CommandLineAnswer> ReadCommandLine(
    std::span<const std::string_view> arguments) {
    StartOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") return CommandLineAnswer{.text = std::string(kUsage)};
        if (argument == "--version")
            return CommandLineAnswer{.text = std::string(program::kApplicationTitle) + "\n"};
        if (argument == "--dir" || argument.starts_with("--dir=")) {
            std::string_view value;
            if (argument != "--dir")
                value = argument.substr(6);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            if (value.empty()) return Refusal("--dir braucht einen Ordner");
            options.folder = std::string(value);
        } else if (argument.starts_with("-")) {
            return Refusal("unbekannte Option " + std::string(argument));
        } else {
            return Refusal("unbekannter Befehl " + std::string(argument));
        }
    }
    return options;
}

}  // namespace shell
