#include "shell/command_line.h"

#include <algorithm>

#include "program/state/program_state.h"
#include "shell/verbs/verb_table.h"

namespace shell {
namespace {

constexpr std::string_view kUsage =
    "Aufruf: veltron [--dir ORDNER]\n"
    "        veltron [--dir ORDNER] BEFEHL [OPTIONEN] [ARGUMENTE]\n"
    "        veltron --help | --version\n"
    "\n"
    "Systemwetten im Fußball-Toto eingeben, kürzen, ausgeben, drucken und auswerten.\n"
    "Ohne BEFEHL startet das Programm auf dem Bildschirm.\n"
    "\n"
    "  --dir ORDNER  die Dateien in ORDNER halten (angelegt, wenn er fehlt)\n"
    "  --help        diese Übersicht zeigen\n"
    "  --version     Name und Version zeigen\n"
    "\n"
    "Befehle, ohne Bildschirm und mit denselben Dateien wie das Programm:\n"
    "  reduce [--method VERFAHREN] [--perm H,U,A] [--klasse K] [--draw 0|X] [--rows]\n"
    "         SPIEL...\n"
    "      das System kürzen und den Bericht ausgeben; jedes SPIEL wie in der Eingabe\n"
    "      (102, 1, 10, 02 ...), höchstens 13; VERFAHREN: schnell, maximal, minus2,\n"
    "      permutation oder grundtip (ohne --method das der Einstellung); --perm die\n"
    "      Heimsiege, Unentschieden und Auswärtssiege der Mehrwege (leer: beliebig);\n"
    "      --klasse die Grundtipklasse; --rows nur die Tipreihen, eine je Zeile\n"
    "  show [--rows]\n"
    "      den Bericht der letzten Kürzung mit ihrem Einsatz ausgeben\n"
    "  print [--output DATEI]\n"
    "      die letzte Kürzung drucken (ohne Halt am Seitenende), oder in DATEI schreiben\n"
    "      (- für die Standardausgabe; nie in eine Datei des Programms)\n"
    "  evaluate [--quoten Q1/Q2/Q3/Q4] REIHE\n"
    "      die Gewinne der letzten Kürzung zur Gewinnreihe zählen (ein Tip je Spiel);\n"
    "      --quoten die Quoten der Klassen in Euro (leer: keine), etwa\n"
    "      12.345,60/234,50/17,25/3,10: dazu Gewinn, Einsatz und Bilanz\n"
    "  guarantee\n"
    "      die Garantietabelle der letzten Kürzung ausgeben\n"
    "  improve [--zeit SEKUNDEN] [--rows]\n"
    "      die letzte Kürzung MINUS1 oder MINUS2 mit weniger Reihen und derselben Garantie\n"
    "      ersetzen, wenn die Suche binnen SEKUNDEN (ohne --zeit 300) eine findet\n"
    "  compare [--perm H,U,A] [--draw 0|X] SPIEL...\n"
    "      die Verfahren am System vergleichen: Tipreihen und Garantie je Verfahren,\n"
    "      ohne die letzte Kürzung zu ändern (Maximalverfahren nur, wenn es in einer\n"
    "      Sekunde fertig ist; Permutation nur mit --perm)\n"
    "  export [--format text|csv] [--output DATEI]\n"
    "      die Tipreihen der letzten Kürzung für den Spielschein ausgeben: text eine\n"
    "      Reihe je Zeile in Blöcken zu 12, csv mit Kopfzeile; nie in Dateien des\n"
    "      Programms\n"
    "\n"
    "Ablehnungen und Fehler stehen auf der Standardfehlerausgabe; Rückgabewert 1,\n"
    "2 bei falschem Aufruf, 130 nach Abbruch mit Strg-C.\n"
    "\n"
    "Ohne --dir liegen die Dateien neben dem Programm, wenn die Hilfe VELTS.HLP dort\n"
    "steht, sonst in $XDG_DATA_HOME/veltron (ohne XDG_DATA_HOME: ~/.local/share/veltron).\n";

// An option's value, from "--name=VALUE" or the next argument; empty when there is none.
// The argument is known to start with "--name".
std::string_view OptionValue(std::span<const std::string_view> arguments, std::size_t& i,
                             std::string_view name) {
    const std::string_view argument = arguments[i];
    // Anything longer than "--name" has an '=' next, so the value starts at name.size() + 3:
    // "--dir=x" gives "x" from position 6, and "--dir=" gives an empty value.
    if (argument.size() > name.size() + 2) return argument.substr(name.size() + 3);
    // Moves the caller's index so that the value is not read again as an argument. It is taken
    // whatever it looks like: "--dir --help" names a folder "--help".
    if (i + 1 < arguments.size()) return arguments[++i];
    return {};
}

// The option's name when the argument is "--name" or "--name=...".
std::optional<std::string_view> OptionName(std::string_view argument) {
    if (!argument.starts_with("--")) return std::nullopt;
    // Without an '=' the count wraps round to a huge number and substr stops at the end of the
    // argument; "--dir=x" gives 5 - 2 = 3 characters, "dir".
    return argument.substr(2, argument.find('=') - 2);
}

bool Lists(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The verb's options and words, from the argument after the verb's name.
std::optional<CommandLineAnswer> ReadVerbArguments(std::span<const std::string_view> arguments,
                                                   std::size_t i, StartOptions& options) {
    const Verb& verb = *options.verb;
    const std::string prefix = std::string(verb.name) + ": ";
    VerbArguments& read = options.verbArguments;
    for (; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const std::optional<std::string_view> name = OptionName(argument);
        if (!argument.starts_with("-")) {
            read.words.emplace_back(argument);
        } else if (name && Lists(verb.flags, *name) &&
                   argument.find('=') == std::string_view::npos) {
            read.options[std::string(*name)] = "";
        } else if (name && Lists(verb.valueOptions, *name)) {
            const std::string_view value = OptionValue(arguments, i, *name);
            if (value.empty())
                return UsageRefusal(prefix + "--" + std::string(*name) + " braucht einen Wert");
            read.options[std::string(*name)] = std::string(value);
        } else {
            return UsageRefusal(prefix + "unbekannte Option " + std::string(argument));
        }
    }
    if (read.words.size() < verb.fewestWords || read.words.size() > verb.mostWords)
        return UsageRefusal(prefix + "falsche Anzahl von Argumenten");
    return std::nullopt;
}

}  // namespace

CommandLineAnswer UsageRefusal(std::string_view what) {
    return {.text = "veltron: " + std::string(what) + " (veltron --help zeigt den Aufruf)\n",
            .onStandardError = true,
            .exitStatus = kUsageErrorStatus};
}

int RefuseVerbArguments(std::FILE* errors, std::string_view verb, std::string_view what) {
    std::fputs(UsageRefusal(std::string(verb) + ": " + std::string(what)).text.c_str(), errors);
    return kUsageErrorStatus;
}

CommandLineAnswer NoTerminalRefusal() {
    return {.text =
                "veltron: Ohne BEFEHL braucht das Programm ein Terminal als Ein- und "
                "Ausgabe.\n"
                "Ohne Terminal gehen die Befehle\n" +
                VerbNames() + ";\nveltron --help zeigt den Aufruf.\n",
            .onStandardError = true,
            .exitStatus = kUsageErrorStatus};
}

std::variant<StartOptions, CommandLineAnswer> ReadCommandLine(
    std::span<const std::string_view> arguments) {
    StartOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") return CommandLineAnswer{.text = std::string(kUsage)};
        if (argument == "--version")
            return CommandLineAnswer{.text = std::string(program::kApplicationTitle) + "\n"};
        if (OptionName(argument) == "dir") {
            const std::string_view value = OptionValue(arguments, i, "dir");
            if (value.empty()) return UsageRefusal("--dir braucht einen Ordner");
            options.folder = std::string(value);
        } else if (argument.starts_with("-")) {
            return UsageRefusal("unbekannte Option " + std::string(argument));
        } else {
            options.verb = FindVerb(argument);
            if (!options.verb) return UsageRefusal("unbekannter Befehl " + std::string(argument));
            if (auto refusal = ReadVerbArguments(arguments, i + 1, options)) return *refusal;
            return options;
        }
    }
    return options;
}

}  // namespace shell
