#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace shell {
namespace {

struct StartCase {
    std::vector<std::string_view> arguments;
    std::optional<std::string> folder;
};

TEST(CommandLine, StartsTheProgramOnTheFolderLastNamed) {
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

struct AnswerCase {
    std::vector<std::string_view> arguments;
    std::string firstLine;
    bool onStandardError;
    int exitStatus;
};

TEST(CommandLine, AnswersUsageVersionAndRefusalsWithoutStarting) {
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
        {{"reduce"},
         "veltron: unbekannter Befehl reduce (veltron --help zeigt den Aufruf)\n",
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
        EXPECT_EQ(answer.text.substr(0, answer.text.find('\n') + 1), c.firstLine);
        EXPECT_EQ(answer.onStandardError, c.onStandardError) << c.firstLine;
        EXPECT_EQ(answer.exitStatus, c.exitStatus) << c.firstLine;
    }
}

TEST(CommandLine, TheUsageNamesEveryOptionAndWhereTheFilesLive) {
    std::vector<std::string_view> help{"--help"};
    const std::string text = std::get<CommandLineAnswer>(ReadCommandLine(help)).text;
    for (const char* part : {"--dir ORDNER", "--help", "--version", "VELTS.HLP",
                             "$XDG_DATA_HOME/veltron", "~/.local/share/veltron"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_EQ(text.back(), '\n');
}

}  // namespace
}  // namespace shell
