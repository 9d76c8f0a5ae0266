// The verbs of the command line as a script meets them: the texts on both outputs, the exit
// statuses, and refused input that leaves every file as it was.
#include <gtest/gtest.h>

#include "platform/os/folder_lock.h"
#include "support/temp_dir.h"
#include "veltron_command.h"

namespace e2e {
namespace {

// One call with what it must print and return. Both texts are UTF-8 with their line ends, as the
// run's output is compared without conversion.
struct VerbCase {
    std::vector<std::string> arguments;
    std::string out;     // whole, or its first line with a trailing "..."
    std::string errors;  // whole
    int status;
};

// Compares one run with its case. With the trailing "..." only the text before the first '\n'
// counts, so "Aufruf: veltron [--dir ORDNER]..." accepts any usage text below that line, and "..."
// alone demands an empty first line. The errors and the status are compared whole in either form.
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

// The second half of the refusals, with the blank that parts it from each verb's own first
// sentence.
const std::string kNotValid = " Bitte neue Kürzung durchführen !\n";

// The usage error that names an argument and its rule, as a verb writes it.
std::string Refusal(const std::string& verb, const std::string& what) {
    return "veltron: " + verb + ": " + what + " (veltron --help zeigt den Aufruf)\n";
}

// Each case run on a folder with a result, which it leaves as it was, file for file.
void ExpectFolderKept(const std::vector<VerbCase>& cases) {
    testing_support::TempDir folder;
    ASSERT_EQ(RunVeltron(folder.Path(), {"reduce", "10", "1", "02"}).status, 0);
    for (const VerbCase& c : cases) {
        const auto before = FolderFiles(folder.Path());
        ExpectRun(RunVeltron(folder.Path(), c.arguments), c);
        EXPECT_EQ(FolderFiles(folder.Path()), before) << ::testing::PrintToString(c.arguments);
    }
}

TEST(CommandLineVerbs, AnswerARefusedOrBadInputWithTheProgramsTextAndChangeNoFile) {
    ExpectFolderKept({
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
        {{"reduce", "1", "1"}, "", "Das System ist nicht reduzierbar !\n", 1},
        {{"reduce", "102", "102", "102", "102", "102", "102", "102", "102", "102", "102", "102"},
         "",
         "Das System ist zu groß !\n",
         1},
        {{"reduce", "--method", "minus2", "102", "1"}, "", "Keine MINUS2 Kürzung möglich !\n", 1},
        {{"reduce", "--method", "grundtip", "10", "1"}, "", "Keine Grundtipkürzung möglich !\n", 1},
    });
}

struct ArgumentRefusal {
    std::vector<std::string> arguments;  // after the verb
    std::string what;                    // the argument and its rule
};

// Each refuses the whole call with a usage error that says what, on a folder whose
// result it keeps.
void ExpectRefused(const std::string& verb, const std::vector<ArgumentRefusal>& refusals) {
    std::vector<VerbCase> cases;
    for (const ArgumentRefusal& r : refusals) {
        std::vector<std::string> arguments = {verb};
        arguments.insert(arguments.end(), r.arguments.begin(), r.arguments.end());
        cases.push_back({arguments, "", Refusal(verb, r.what), 2});
    }
    ExpectFolderKept(cases);
}

TEST(CommandLineVerbs, RefuseAMatchThatItsFieldWouldNotTakeAndTakeEveryOtherOne) {
    const std::string rule = "\": ein SPIEL hat ein bis drei Zeichen aus 1, 0, x, X, 2";
    ExpectRefused("reduce", {
                                {{"102", "1q2"}, "\"1q2" + rule},
                                {{"1z"}, "\"1z" + rule},
                                {{"1a", "102"}, "\"1a" + rule},
                                {{"1", "3"}, "\"3" + rule},
                                {{"1", "1022"}, "\"1022" + rule},  // more than the field holds
                                {{"1 2", "1"}, "\"1 2" + rule},    // the field refuses a blank
                                {{"102", ""}, "\"" + rule},
                                {{"1", "2\t"}, "\"2\t" + rule},
                                {{"1", "1,2"}, "\"1,2" + rule},
                                {{"1", "1\xC3\xBC"}, "\"1\xC3\xBC" + rule},  // "1ü"
                                {{"1", "00X2"}, "\"00X2" + rule},
                            });
    // Every key that the field takes, in any order and repetition.
    testing_support::TempDir folder;
    ExpectRun(RunVeltron(folder.Path(), {"reduce", "--rows", "1x", "0X2", "21", "111", "X"}),
              {{}, "1 0 1 1 0\n0 2 2 1 0\n", "", 0});
    ExpectRun(RunVeltron(folder.Path(), {"reduce", "--draw", "X", "--rows", "0", "x", "1X"}),
              {{}, "X X 1\n", "", 0});
}

TEST(CommandLineVerbs, RefuseAMethodsArgumentNamingItAndItsRule) {
    const std::string perm = "--method=permutation";
    const std::string basicTip = "--method=grundtip";
    const std::vector<std::string> three = {"102", "102", "102"};
    const auto with = [](std::vector<std::string> options,
                         const std::vector<std::string>& matches) {
        options.insert(options.end(), matches.begin(), matches.end());
        return options;
    };
    const std::string permRule =
        ": drei Zahlen H,U,A bis 3,3,3, zusammen die Zahl der Mehrwege (3); ein leerer Teil: "
        "beliebig, nicht alle leer";
    ExpectRefused(
        "reduce",
        {
            {with({perm, "--perm", "9,9,9"}, three), "--perm 9,9,9" + permRule},
            {with({perm, "--perm", "1,2"}, three), "--perm 1,2" + permRule},
            {with({perm, "--perm", "4,,"}, three), "--perm 4,," + permRule},
            {with({perm, "--perm", ",,"}, three), "--perm ,," + permRule},
            {with({perm, "--perm=1,1,111"}, three), "--perm 1,1,111" + permRule},
            {{perm, "--perm", "0,0,3", "10", "10", "10"},
             "--perm 0,0,3: drei Zahlen H,U,A bis 3,3,0, zusammen die Zahl der Mehrwege (3); "
             "ein leerer Teil: beliebig, nicht alle leer"},
            {with({perm}, three), "das Verfahren permutation braucht --perm H,U,A"},
            {with({"--method", "minus2", "--perm", "2,,"}, three),
             "--perm gilt nur für das Verfahren permutation"},
            {with({"--perm", "2,,"}, three),  // the stored method: MINUS1 fast
             "--perm gilt nur für das Verfahren permutation"},
            {with({perm, "--perm", "2,,", "--klasse", "1"}, three),
             "--klasse gilt nur für das Verfahren grundtip"},
            {with({basicTip, "--klasse", "3"}, three),
             "--klasse 3: bei 3 Mehrwegen gibt es die Klassen 1 und 2"},
            {{basicTip, "--klasse", "2", "102", "102", "1"},
             "--klasse 2: bei 2 Mehrwegen gibt es nur die Klasse 1"},
            {with({basicTip, "--klasse", "0", "102", "102"}, three),
             "--klasse 0: bei 5 Mehrwegen gibt es die Klassen 1, 2, 3 und 4"},
        });
}

TEST(CommandLineVerbs, RefuseAWinningRowNamingItAndItsRule) {
    const std::string rule = "\": die REIHE hat 3 Zeichen aus 1, 0, x, X, 2, eines je Spiel";
    ExpectRefused("evaluate", {
                                  {{"11"}, "\"11" + rule},
                                  {{"1102"}, "\"1102" + rule},
                                  {{"1-2"}, "\"1-2" + rule},
                                  {{"1q2"}, "\"1q2" + rule},
                              });
}

// The system of three matches has classes 1 to 4: a fifth quota is one too many.
TEST(CommandLineVerbs, RefuseQuotasThatAreNoAmountsNamingTheClass) {
    const std::string example = "\" ist kein Betrag wie 1.234,50";
    ExpectRefused(
        "evaluate",
        {
            {{"--quoten", "abc", "1x2"}, "--quoten abc: Quote der Klasse 1 \"abc" + example},
            {{"--quoten=1/2/3,456", "1x2"},
             "--quoten 1/2/3,456: Quote der Klasse 3 \"3,456" + example},
            {{"--quoten", "1/-2", "1x2"}, "--quoten 1/-2: Quote der Klasse 2 \"-2" + example},
            {{"--quoten", "1/2/3/4/5", "1x2"},
             "--quoten 1/2/3/4/5: mehr Quoten als Gewinnklassen: das System hat 4"},
        });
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
    // Held by the test itself until the end of its scope, so the program meets a folder in use
    // during the whole run.
    const os::FolderLock held(folder.Path());
    // Without the lock the run would still be refused with status 1, but for want of a result, and
    // the comparison below would mislead.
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
         "Gewinne der Klasse 1 : 0\nGewinne der Klasse 2 : 1\nGewinne der Klasse 3 : 1\n"
         "Gewinne der Klasse 4 : 0\n",
         "",
         0},
        // Rows 110 and 112 against 1x2 at the quotas, the classes 1 to 3 given, the stake of two
        // rows at 0,50 EUR.
        {{"evaluate", "--quoten", "1.000,50/20/3.5/", "1x2"},
         "Gewinne der Klasse 1 : 0            0,00 EUR\n"
         "Gewinne der Klasse 2 : 1           20,00 EUR\n"
         "Gewinne der Klasse 3 : 1            3,50 EUR\n"
         "Gewinne der Klasse 4 : 0\n"
         "\n"
         "Gewinnsumme                        23,50 EUR\n"
         "Einsatz für 2 Reihen                1,00 EUR\n"
         "Bilanz                             22,50 EUR\n",
         "",
         0},
        {{"reduce", "--draw", "X", "--rows", "10", "1", "02"}, "1 1 X\n1 1 2\n", "", 0},
        {{"show"}, "...", "", 0},  // the report begins with an empty line
    };
    for (const VerbCase& c : cases) ExpectRun(RunVeltron(folder.Path(), c.arguments), c);
    EXPECT_EQ(RunVeltron(folder.Path(), {"show"}).out,
              RunVeltron(folder.Path(), {"reduce", "--draw", "X", "10", "1", "02"}).out);
    const std::string report = RunVeltron(folder.Path(), {"show"}).out;
    EXPECT_NE(report.find("Gesamtanzahl der Tipreihen : 4"), std::string::npos);
    EXPECT_TRUE(report.ends_with(
        "\n\n\n               Einsatz                    : 2 Reihen zu 0,50 EUR = 1,00 EUR\n"))
        << report;
    const CommandRun guarantee = RunVeltron(folder.Path(), {"guarantee"});
    EXPECT_EQ(guarantee.status, 0);
    EXPECT_NE(
        guarantee.out.find("\n  Garantie : in jedem Ergebnis mindestens Klasse 2 (2 Richtige)\n"
                           "  Einsatz  : 2 Reihen zu 0,50 EUR = 1,00 EUR\n"),
        std::string::npos)
        << guarantee.out;
}

}  // namespace
}  // namespace e2e
