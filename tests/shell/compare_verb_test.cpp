// `veltron compare MATCH...`: each method's rows and guarantee on the system typed, the same
// as that method's own reduction gives, and no file of the folder changed.
#include <filesystem>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "support/verb_on_folder.h"

namespace shell {
namespace {

using testing_support::RunVerbOn;
using testing_support::TempDir;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What the method's own reduction of the system keeps, and the guarantee of the table.
std::string OwnReduction(const std::vector<std::string>& options,
                         const std::vector<std::string>& matches) {
    TempDir folder;
    VerbArguments reduce{{{"rows", ""}}, matches};
    for (std::size_t i = 0; i < options.size(); i += 2) reduce.options[options[i]] = options[i + 1];
    const testing_support::VerbOutcome rows = RunVerbOn(folder.Path(), "reduce", reduce);
    if (rows.status != 0) return "refused: " + rows.errors;
    const std::string table = RunVerbOn(folder.Path(), "guarantee", {}).out;
    const std::size_t at = table.find("mindestens Klasse ");
    const std::string guarantee =
        at == std::string::npos ? "keine" : "Klasse " + table.substr(at + 18, 1);
    return std::to_string(Lines(rows.out).size()) + " " + guarantee;
}

// The figures of a line of the comparison: its rows and its guarantee. Its columns stand
// apart by two blanks or more: name, rows, cost and guarantee.
std::string Figures(const std::string& line) {
    std::vector<std::string> columns;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t gap = line.find("  ", at);
        columns.push_back(line.substr(at, gap - at));
        at = gap == std::string::npos ? line.size() : line.find_first_not_of(' ', gap);
    }
    return columns.size() == 4 ? columns[1] + " " + columns[3] : line;
}

struct System {
    std::vector<std::string> matches;
    std::string perm;     // --perm, or none
    int basicTipClasses;  // offered
};

TEST(CompareVerb, EqualsEveryMethodsOwnReduction) {
    const System systems[] = {
        {{"102", "102", "10", "12", "1"}, "2,1,", 3},
        {{"102", "10", "02"}, ",,1", 2},
        {{"1", "102", "X2"}, "1,1,0", 1},
        {{"10", "02", "12", "102", "1", "10"}, "", 4},
    };
    for (const System& system : systems) {
        SCOPED_TRACE(system.matches.size());
        TempDir folder;
        VerbArguments compare{{}, system.matches};
        if (!system.perm.empty()) compare.options["perm"] = system.perm;
        const testing_support::VerbOutcome outcome = RunVerbOn(folder.Path(), "compare", compare);
        ASSERT_EQ(outcome.status, 0) << outcome.errors;
        std::vector<std::vector<std::string>> methods = {
            {"method", "schnell"}, {"method", "maximal"}, {"method", "minus2"}};
        if (!system.perm.empty()) methods.push_back({"method", "permutation", "perm", system.perm});
        for (int k = 1; k <= system.basicTipClasses; ++k)
            methods.push_back({"method", "grundtip", "klasse", std::to_string(k)});
        const std::vector<std::string> lines = Lines(outcome.out);
        ASSERT_GT(lines.size(), methods.size());
        for (std::size_t i = 0; i < methods.size(); ++i)
            EXPECT_EQ(Figures(lines[i + 1]), OwnReduction(methods[i], system.matches))
                << lines[i + 1];
    }
}

TEST(CompareVerb, ShowsTheTableAndLeavesOutWhatCannotRun) {
    TempDir folder;
    EXPECT_EQ(RunVerbOn(folder.Path(), "compare", {{}, {"102", "1", "X"}}).out,
              "Verfahren                        Reihen      Einsatz  Garantie\n"
              "Kürzung MINUS1, Schnellverfahren      1     0,50 EUR  Klasse 2\n"
              "Kürzung MINUS1, Maximalverfahren      1     0,50 EUR  Klasse 2\n"
              "Kürzung MINUS2                        ─            ─  ─\n"
              "    Keine MINUS2 Kürzung möglich !\n"
              "Permutationssysteme                   ─            ─  ─\n"
              "    ohne passende Zahlen im Permutationstipbild\n"
              "Grundtipsysteme                       ─            ─  ─\n"
              "    Keine Grundtipkürzung möglich !\n");
}

// Every file of the folder, by name, with its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename()] = testing_support::ReadBytes(entry.path());
    return files;
}

TEST(CompareVerb, LeavesTheLastResultAndEveryFileAsTheyWere) {
    TempDir folder;
    ASSERT_EQ(RunVerbOn(folder.Path(), "reduce", {{}, {"102", "102", "102"}}).status, 0);
    const std::map<std::string, std::string> before = FolderFiles(folder.Path());
    const std::string rows = RunVerbOn(folder.Path(), "show", {{{"rows", ""}}, {}}).out;
    ASSERT_EQ(RunVerbOn(folder.Path(), "compare", {{}, {"10", "10", "12", "1"}}).status, 0);
    EXPECT_EQ(FolderFiles(folder.Path()), before);
    EXPECT_EQ(RunVerbOn(folder.Path(), "show", {{{"rows", ""}}, {}}).out, rows);
}

TEST(CompareVerb, RefusesWhatReduceRefuses) {
    const struct {
        std::vector<std::string> matches;
        std::string perm;
        int status;
        std::string error;
    } cases[] = {
        {{"1", "0"}, "", 1, "Das System ist nicht reduzierbar !\n"},
        {{"1", "3"}, "", 2, "veltron: compare: "},
        {{"10", "12"}, "3,,", 2, "veltron: compare: --perm 3,,: "},
    };
    for (const auto& c : cases) {
        TempDir folder;
        VerbArguments compare{{}, c.matches};
        if (!c.perm.empty()) compare.options["perm"] = c.perm;
        const testing_support::VerbOutcome outcome = RunVerbOn(folder.Path(), "compare", compare);
        EXPECT_EQ(outcome.status, c.status) << outcome.errors;
        EXPECT_EQ(outcome.errors.substr(0, c.error.size()), c.error);
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(FolderFiles(folder.Path()).empty());
    }
}

}  // namespace
}  // namespace shell
