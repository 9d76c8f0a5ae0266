// The verbs of the command line as a script meets them: the texts on both outputs, the exit
// statuses, and refused input that leaves every file as it was.
#include <gtest/gtest.h>

#include "platform/os/folder_lock.h"
#include "support/temp_dir.h"
#include "veltron_command.h"

namespace e2e {
namespace {

struct VerbCase {
    std::vector<std::string> arguments;
    std::string out;     // whole, or its first line with a trailing "..."
    std::string errors;  // whole
    int status;
};

void ExpectRun(const CommandRun& run, const VerbCase& c) {
    const std::string label = ::testing::PrintToString(c.arguments);
    if (c.out.ends_with("..."))
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.out.substr(0, c.out.size() - 3))
            << label;
    else
        EXPECT_EQ(run.out, c.out) << label;
    EXPECT_EQ(run.errors, c.errors) << label;
    EXPECT_EQ(run.status, c.status) << label;
}

const std::string kNotValid = " Bitte neue Kürzung durchführen !\n";

TEST(CommandLineVerbs, AnswerARefusedOrBadInputWithTheProgramsTextAndChangeNoFile) {
    testing_support::TempDir folder;
    ASSERT_EQ(RunVeltron(folder.Path(), {"reduce", "10", "1", "02"}).status, 0);
    const VerbCase cases[] = {
        {{"--help"}, "Aufruf: veltron [--dir ORDNER]...", "", 0},
        {{"--version"}, "VELTRON  Version 3.0\n", "", 0},
        {{"--farbe"},
         "",
         "veltron: unbekannte Option --farbe (veltron --help zeigt den Aufruf)\n",
         2},
        {{"reduce", "--method", "langsam", "102"},
         "",
         "veltron: reduce: unbekanntes Verfahren langsam (veltron --help zeigt den Aufruf)\n",
         2},
        {{"reduce", "--draw", "2", "102"},
         "",
         "veltron: reduce: --draw braucht 0 oder X (veltron --help zeigt den Aufruf)\n",
         2},
        {{"reduce", "1", "3"}, "", "Eingabefehler !\n", 1},
        {{"reduce", "1", "1022"}, "", "Eingabefehler !\n", 1},
        {{"reduce", "1", "1"}, "", "Das System ist nicht reduzierbar !\n", 1},
        {{"reduce", "102", "102", "102", "102", "102", "102", "102", "102", "102", "102", "102"},
         "",
         "Das System ist zu groß !\n",
         1},
        {{"reduce", "--method", "minus2", "102", "1"}, "", "Keine MINUS2 Kürzung möglich !\n", 1},
        {{"reduce", "--method", "grundtip", "10", "1"}, "", "Keine Grundtipkürzung möglich !\n", 1},
        {{"reduce", "--method", "permutation", "--perm", "4,,", "102", "102", "102"},
         "",
         "Eingabefehler !\n",
         1},
        {{"reduce", "--method", "permutation", "102", "102"}, "", "Eingabefehler !\n", 1},
        {{"reduce", "--method", "grundtip", "--klasse", "3", "102", "102", "102"},
         "",
         "Eingabefehler !\n",
         1},
        {{"evaluate", "1102"}, "", "Eingabefehler !\n", 1},
        {{"evaluate", "11"}, "", "Eingabefehler !\n", 1},
        {{"evaluate", "1-2"}, "", "Eingabefehler !\n", 1},
    };
    for (const VerbCase& c : cases) {
        const auto before = FolderFiles(folder.Path());
        ExpectRun(RunVeltron(folder.Path(), c.arguments), c);
        EXPECT_EQ(FolderFiles(folder.Path()), before) << ::testing::PrintToString(c.arguments);
    }
}

TEST(CommandLineVerbs, RefuseToShowPrintEvaluateOrGuaranteeWithoutAValidResult) {
    const VerbCase cases[] = {
        {{"show"}, "", "Tipreihenanzeige nicht möglich." + kNotValid, 1},
        {{"print"}, "", "Drucken nicht möglich." + kNotValid, 1},
        {{"evaluate", "1"}, "", "Gewinnermittlung nicht möglich." + kNotValid, 1},
        {{"guarantee"}, "", "Garantietabelle nicht möglich." + kNotValid, 1},
    };
    for (const VerbCase& c : cases) {
        testing_support::TempDir folder;
        ExpectRun(RunVeltron(folder.Path(), c.arguments), c);
    }
}

TEST(CommandLineVerbs, RefuseAFolderInUseOnStandardError) {
    testing_support::TempDir folder;
    const os::FolderLock held(folder.Path());
    ASSERT_EQ(held.GetOutcome(), os::FolderLock::Outcome::kHeld);
    ExpectRun(RunVeltron(folder.Path(), {"show"}),
              {{}, "", "VELTRON läuft bereits in diesem Ordner: " + folder.Path() + "\n", 1});
    EXPECT_TRUE(folder.Names().empty());
}

TEST(CommandLineVerbs, ReduceShowAndEvaluateATwoByTwoSystem) {
    testing_support::TempDir folder;
    const VerbCase cases[] = {
        {{"reduce", "--rows", "10", "1", "02"}, "1 1 0\n1 1 2\n", "", 0},
        {{"show", "--rows"}, "1 1 0\n1 1 2\n", "", 0},
        {{"evaluate", "1x2"},
         "Gewinne der Klasse 1 : 0\nGewinne der Klasse 2 : 1\nGewinne der Klasse 3 : 1\n",
         "",
         0},
        {{"reduce", "--draw", "X", "--rows", "10", "1", "02"}, "1 1 X\n1 1 2\n", "", 0},
        {{"show"}, "...", "", 0},  // the report begins with an empty line
    };
    for (const VerbCase& c : cases) ExpectRun(RunVeltron(folder.Path(), c.arguments), c);
    EXPECT_EQ(RunVeltron(folder.Path(), {"show"}).out,
              RunVeltron(folder.Path(), {"reduce", "--draw", "X", "10", "1", "02"}).out);
    EXPECT_NE(RunVeltron(folder.Path(), {"show"}).out.find("Gesamtanzahl der Tipreihen : 4"),
              std::string::npos);
    const CommandRun guarantee = RunVeltron(folder.Path(), {"guarantee"});
    EXPECT_EQ(guarantee.status, 0);
    EXPECT_NE(
        guarantee.out.find("\n  Garantie : in jedem Ergebnis mindestens Klasse 2 (2 Richtige)\n"),
        std::string::npos)
        << guarantee.out;
}

}  // namespace
}  // namespace e2e
