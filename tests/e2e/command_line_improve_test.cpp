// improve on the command line: the last MINUS1 or MINUS2 result made smaller and reported as
// reduce reports it, every verb working on it; refusals on standard error.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_dir.h"
#include "veltron_command.h"

namespace e2e {
namespace {

// The help text's example: 36 rows, of which MINUS1 fast keeps 7 and the smallest covering 6.
const std::vector<std::string> kExample = {"102", "102", "10", "1", "02"};

std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(CommandLineImprove, MakesAFastResultSmallerForEveryVerb) {
    testing_support::TempDir folder;
    ASSERT_EQ(RunVeltron(folder.Path(), With({"reduce", "--method", "schnell"}, kExample)).status,
              0);
    const CommandRun improved = RunVeltron(folder.Path(), {"improve", "--rows"});
    EXPECT_EQ(improved.errors, "");
    EXPECT_EQ(improved.status, 0);
    EXPECT_EQ(std::count(improved.out.begin(), improved.out.end(), '\n'), 6);
    EXPECT_EQ(RunVeltron(folder.Path(), {"show", "--rows"}).out, improved.out);
    EXPECT_NE(RunVeltron(folder.Path(), {"show"}).out.find("Gekürzt  ( MINUS1,  \"V\" )  : 6"),
              std::string::npos);
    const CommandRun guarantee = RunVeltron(folder.Path(), {"guarantee"});
    EXPECT_EQ(guarantee.status, 0);
    EXPECT_NE(guarantee.out.find("mindestens Klasse 2 (4 Richtige)"), std::string::npos)
        << guarantee.out;
    const CommandRun evaluated = RunVeltron(folder.Path(), {"evaluate", "11112"});
    EXPECT_EQ(evaluated.status, 0);
    EXPECT_NE(evaluated.out.find("Gewinne der Klasse 1 : "), std::string::npos);
    EXPECT_EQ(RunVeltron(folder.Path(), {"print", "--output", folder.File("out.txt")}).status, 0);
}

TEST(CommandLineImprove, RefusesWithTheReasonAndKeepsTheLastResult) {
    struct Case {
        std::vector<std::string> reduction;  // empty: none
        std::vector<std::string> improve;
        std::string errors;
        int status;
    };
    const Case cases[] = {
        {{}, {"improve"}, "Verbesserung nicht möglich. Bitte neue Kürzung durchführen !\n", 1},
        {{"reduce", "102", "102"},
         {"improve", "--zeit", "0"},
         "veltron: improve: --zeit 0: 1 bis 99999 Sekunden (veltron --help zeigt den Aufruf)\n",
         2},
        {{"reduce", "--method", "maximal", "102", "102"},
         {"improve"},
         "Das Maximalverfahren hat schon die wenigsten Reihen !\n",
         1},
        {{"reduce", "--method", "permutation", "--perm", "1,,", "102", "102"},
         {"improve"},
         "Nur eine Kürzung MINUS1 oder MINUS2 kann verbessert werden !\n",
         1},
        {{"reduce", "--method", "schnell", "102", "102"},
         {"improve", "--zeit", "1"},
         "Keine kleinere Kürzung gefunden.\n",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errors);
        testing_support::TempDir folder;
        // Without a result the folder gets the program's file set, as for every verb.
        if (!c.reduction.empty()) {
            ASSERT_EQ(RunVeltron(folder.Path(), c.reduction).status, 0);
        }
        const auto before = FolderFiles(folder.Path());
        const CommandRun run = RunVeltron(folder.Path(), c.improve);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.errors, c.errors);
        EXPECT_EQ(run.status, c.status);
        if (!c.reduction.empty()) {
            EXPECT_EQ(FolderFiles(folder.Path()), before);
        }
    }
}

}  // namespace
}  // namespace e2e
