// The conventional options in a terminal: their answers and exit statuses, printed on the
// plain console with the terminal left as it was and no file written.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os/cp437.h"
#include "session_checks.h"
#include "tmux_session.h"

namespace e2e {
namespace {

// One call and what the terminal shows after it. The firstRows are matched from the top of the
// screen down and rows below them go unchecked; the exitLine may stand on any row. The arguments
// must not be empty, since the first one labels the failures.
struct OptionCase {
    std::vector<std::string> arguments;
    std::vector<std::string> firstRows;  // UTF-8
    std::string exitLine;
};

TEST(CommandLineSession, AnswersTheOptionsWithoutTakingTheScreen) {
    const OptionCase cases[] = {
        {{"--help"},
         {"Aufruf: veltron [--dir ORDNER]",
          "        veltron [--dir ORDNER] BEFEHL [OPTIONEN] [ARGUMENTE]",
          "        veltron --help | --version", "",
          "Systemwetten im Fußball-Toto eingeben, kürzen, ausgeben, drucken und auswerten."},
         "VELTRON-EXIT=0"},
        {{"--version"}, {"VELTRON  Version 3.0"}, "VELTRON-EXIT=0"},
        {{"--farbe"},
         {"veltron: unbekannte Option --farbe (veltron --help zeigt den Aufruf)"},
         "VELTRON-EXIT=2"},
        {{"--dir"},
         {"veltron: --dir braucht einen Ordner (veltron --help zeigt den Aufruf)"},
         "VELTRON-EXIT=2"},
        {{"kuerzen"},
         {"veltron: unbekannter Befehl kuerzen (veltron --help zeigt den Aufruf)"},
         "VELTRON-EXIT=2"},
    };
    for (const OptionCase& c : cases) {
        TmuxSession::Options options;
        options.arguments = c.arguments;
        options.height = 70;  // the whole usage in sight
        TmuxSession session(options);
        ExpectTerminalGivenBack(session);
        const std::vector<std::string> rows = session.Screen();
        for (std::size_t i = 0; i < c.firstRows.size(); ++i) {
            std::string expected = cp437::FromUtf8(c.firstRows[i]);
            EXPECT_EQ(rows[i], expected.append(80 - expected.size(), ' ')) << c.arguments[0];
        }
        EXPECT_TRUE(Contains(rows, c.exitLine)) << c.arguments[0];
        EXPECT_FALSE(std::filesystem::exists(session.ProgramFolder() + "VELTS.TRD"))
            << c.arguments[0];
    }
}

}  // namespace
}  // namespace e2e
