#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace shell {
namespace {

// The views point at string literals, which live as long as the program, so the table may hold
// them. A folder of nullopt means that no --dir was given.
struct StartCase {
    std::vector<std::string_view> arguments;
    std::optional<std::string> folder;
};

TEST(CommandLine, StartsTheProgramOnTheFolderLastNamed) {
    // A repeated --dir replaces the earlier one, so a then b gives b. A blank inside an argument
    // does not split it.
    const StartCase cases[] = {
        {{}, std::nullopt},
        {{"--dir", "/srv/toto"}, "/srv/toto"},
        {{"--dir=spieltag 1"}, "spieltag 1"},
        {{"--dir", "a", "--dir", "b"}, "b"},
        {{"--dir", "--help"}, "--help"},  // the option's value, taken as it stands
    };
    for (const StartCase& c : cases) {
        auto read = ReadCommandLine(c.arguments);
        ASSERT_TRUE(std::holds_alternative<StartOptions>(read)) << c.arguments.size();
        EXPECT_EQ(std::get<StartOptions>(read).folder, c.folder);
    }
}

TEST(CommandLine, ReadsAVerbWithItsOptionsAndWords) {
    // --dir stands before the verb and so belongs to the program; what follows reduce belongs to
    // the verb. A value may come after an equals sign (--method=minus2) or as the next argument
    // (--perm 2,,1). --rows takes no value, which is why the 10 behind it ends up among the words.
    const std::vector<std::string_view> arguments = {
        "--dir", "/srv/toto", "reduce", "--method=minus2", "102", "--perm", "2,,1", "--rows", "10"};
    auto read = ReadCommandLine(arguments);
    ASSERT_TRUE(std::holds_alternative<StartOptions>(read));
    const StartOptions& start = std::get<StartOptions>(read);
    EXPECT_EQ(start.folder, "/srv/toto");
    ASSERT_NE(start.verb, nullptr);
    EXPECT_EQ(start.verb->name, "reduce");
    // decltype builds the expected value in the member's own type, so the test need not name the
    // container.
    EXPECT_EQ(start.verbArguments.options,
              (decltype(start.verbArguments.options){
                  {"method", "minus2"}, {"perm", "2,,1"}, {"rows", ""}}));
    EXPECT_EQ(start.verbArguments.words, (std::vector<std::string>{"102", "10"}));
}

// Usage and version go to standard output with status 0, refusals to standard error with status 2.
// firstLine includes its line feed.
struct AnswerCase {
    std::vector<std::string_view> arguments;
    std::string firstLine;
    bool onStandardError;
    int exitStatus;
};

TEST(CommandLine, AnswersUsageVersionAndRefusalsWithoutStarting) {
    // Arguments are read from left to right: in the last row b is refused as a verb before --help
    // is reached. After a verb, --dir is an unknown option, as the print row shows. --rows=ja is
    // refused with its value in the message, because --rows takes none.
    const AnswerCase cases[] = {
        {{"--help"}, "Aufruf: veltron [--dir ORDNER]\n", false, 0},
        {{"--dir", "a", "--help"}, "Aufruf: veltron [--dir ORDNER]\n", false, 0},
        {{"--version"}, "VELTRON  Version 3.0\n", false, 0},
        {{"--verbose"},
         "veltron: unbekannte Option --verbose (veltron --help zeigt den Aufruf)\n",
         true,
         2},
        {{"-d", "x"}, "veltron: unbekannte Option -d (veltron --help zeigt den Aufruf)\n", true, 2},
        {{"--dir"},
         "veltron: --dir braucht einen Ordner (veltron --help zeigt den Aufruf)\n",
         true,
         2},
        {{"--dir="},
         "veltron: --dir braucht einen Ordner (veltron --help zeigt den Aufruf)\n",
         true,
         2},
        {{"kuerzen"},
         "veltron: unbekannter Befehl kuerzen (veltron --help zeigt den Aufruf)\n",
         true,
         2},
        {{"reduce"},
         "veltron: reduce: falsche Anzahl von Argumenten (veltron --help zeigt den Aufruf)\n",
         true,
         2},
        {{"show", "1"},
         "veltron: show: falsche Anzahl von Argumenten (veltron --help zeigt den Aufruf)\n",
         true,
         2},
        {{"reduce", "--farbe", "1"},
         "veltron: reduce: unbekannte Option --farbe (veltron --help zeigt den Aufruf)\n",
         true,
         2},
        {{"reduce", "-m", "1"},
         "veltron: reduce: unbekannte Option -m (veltron --help zeigt den Aufruf)\n",
         true,
         2},
        {{"reduce", "1", "--method"},
         "veltron: reduce: --method braucht einen Wert (veltron --help zeigt den Aufruf)\n",
         true,
         2},
        {{"reduce", "--rows=ja", "1"},
         "veltron: reduce: unbekannte Option --rows=ja (veltron --help zeigt den Aufruf)\n",
         true,
         2},
        {{"print", "--dir", "a"},
         "veltron: print: unbekannte Option --dir (veltron --help zeigt den Aufruf)\n",
         true,
         2},
        {{"--dir", "a", "b", "--help"},
         "veltron: unbekannter Befehl b (veltron --help zeigt den Aufruf)\n",
         true,
         2},
    };
    for (const AnswerCase& c : cases) {
        auto read = ReadCommandLine(c.arguments);
        ASSERT_TRUE(std::holds_alternative<CommandLineAnswer>(read)) << c.firstLine;
        const CommandLineAnswer& answer = std::get<CommandLineAnswer>(read);
        // The + 1 keeps the line feed. Without one in the text, npos + 1 wraps to 0 and the empty
        // result fails the comparison.
        EXPECT_EQ(answer.text.substr(0, answer.text.find('\n') + 1), c.firstLine);
        EXPECT_EQ(answer.onStandardError, c.onStandardError) << c.firstLine;
        EXPECT_EQ(answer.exitStatus, c.exitStatus) << c.firstLine;
    }
}

TEST(CommandLine, TheUsageNamesEveryOptionAndWhereTheFilesLive) {
    std::vector<std::string_view> help{"--help"};
    const std::string text = std::get<CommandLineAnswer>(ReadCommandLine(help)).text;
    for (const char* part :
         {"--dir ORDNER", "--help", "--version", "VELTS.HLP", "$XDG_DATA_HOME/veltron",
          "~/.local/share/veltron", "reduce [--method VERFAHREN] [--perm H,U,A] [--klasse K]",
          "[--draw 0|X] [--rows]", "show [--rows]", "print [--output DATEI]",
          "evaluate [--quoten Q1/Q2/Q3/Q4] REIHE", "schnell, maximal, minus2,",
          "permutation oder grundtip"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_EQ(text.back(), '\n');
}

}  // namespace
}  // namespace shell
