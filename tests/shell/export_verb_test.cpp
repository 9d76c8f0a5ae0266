// `veltron export`: the rows of VELTS.TRD as they are played, as text in slip blocks or as
// CSV, for every method; in the player's draw character; never over the program's files.
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/engine_folder.h"
#include "support/temp_dir.h"
#include "support/verb_on_folder.h"

namespace shell {
namespace {

using testing_support::ReadBytes;
using testing_support::RunVerbOn;
using testing_support::TempDir;

// Every row of the full system in its order, worked out by plain counting: the last match
// varies fastest, each over its outcomes in column order.
std::vector<std::string> FullSystemRows(const std::vector<std::string>& matches, char draw) {
    std::vector<std::string> rows{""};
    for (const std::string& match : matches) {
        std::vector<std::string> longer;
        for (const std::string& row : rows)
            for (char outcome : match) longer.push_back(row + (outcome == '0' ? draw : outcome));
        rows = longer;
    }
    return rows;
}

// The kept rows of the folder's VELTS.TRD as text and as CSV.
std::pair<std::string, std::string> Expected(const std::string& folder,
                                             const std::vector<std::string>& matches, char draw) {
    const std::vector<std::string> full = FullSystemRows(matches, draw);
    std::string text, csv = "Reihe";
    for (std::size_t m = 1; m <= matches.size(); ++m) csv += ",Spiel " + std::to_string(m);
    csv += "\n";
    const std::vector<std::uint16_t> kept =
        testing_support::RowFileRows(ReadBytes(folder + "VELTS.TRD"));
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::string& row = full[kept[i] - 1];
        text += (i > 0 && i % 12 == 0 ? "\n" : "") + row + "\n";
        csv += std::to_string(i + 1);
        for (char outcome : row) (csv += ',') += outcome;
        csv += "\n";
    }
    return {text, csv};
}

TEST(ExportVerb, TextAndCsvAreTheRowsOfTheRowFileForEveryMethod) {
    const std::vector<std::string> matches = {"102", "10", "1", "02", "12", "102"};
    const std::vector<std::vector<std::string>> methods = {
        {"schnell"}, {"maximal"}, {"minus2"}, {"permutation", "2,,"}, {"grundtip", "", "3"}};
    for (std::size_t i = 0; i < methods.size(); ++i) {
        const std::vector<std::string>& method = methods[i];
        const char draw = i % 2 == 0 ? '0' : 'X';
        SCOPED_TRACE(method[0]);
        TempDir folder;
        VerbArguments reduce{{{"method", method[0]}, {"draw", std::string(1, draw)}}, matches};
        if (method.size() > 1 && !method[1].empty()) reduce.options["perm"] = method[1];
        if (method.size() > 2) reduce.options["klasse"] = method[2];
        ASSERT_EQ(RunVerbOn(folder.Path(), "reduce", reduce).status, 0);
        const auto [text, csv] = Expected(folder.Path(), matches, draw);
        ASSERT_FALSE(text.empty());

        EXPECT_EQ(RunVerbOn(folder.Path(), "export", {}).out, text);
        EXPECT_EQ(RunVerbOn(folder.Path(), "export", {{{"format", "text"}}, {}}).out, text);
        EXPECT_EQ(RunVerbOn(folder.Path(), "export", {{{"format", "csv"}}, {}}).out, csv);
        const std::string output = folder.File("slip.csv");
        const testing_support::VerbOutcome written =
            RunVerbOn(folder.Path(), "export", {{{"format", "csv"}, {"output", output}}, {}});
        EXPECT_EQ(written.status, 0) << written.errors;
        EXPECT_EQ(written.out, "");
        EXPECT_EQ(ReadBytes(output), csv);
    }
}

// Twelve rows fill a slip; the thirteenth begins the next block.
TEST(ExportVerb, TwelveRowsABlockInThePlayersDrawCharacter) {
    TempDir folder;
    ASSERT_EQ(RunVerbOn(folder.Path(), "reduce",
                        {{{"method", "grundtip"}, {"klasse", "1"}, {"draw", "X"}},
                         std::vector<std::string>(12, "10")})
                  .status,
              0);
    EXPECT_EQ(RunVerbOn(folder.Path(), "export", {}).out,
              "111111111111\n11111111111X\n1111111111X1\n111111111X11\n11111111X111\n"
              "1111111X1111\n111111X11111\n11111X111111\n1111X1111111\n111X11111111\n"
              "11X111111111\n1X1111111111\n\nX11111111111\n");
}

TEST(ExportVerb, RefusesWithoutAResultAndOverTheProgramsFiles) {
    TempDir folder;
    const testing_support::VerbOutcome none = RunVerbOn(folder.Path(), "export", {});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.errors, "Export nicht möglich. Bitte neue Kürzung durchführen !\n");
    EXPECT_EQ(none.out, "");

    ASSERT_EQ(RunVerbOn(folder.Path(), "reduce", {{}, {"102", "102"}}).status, 0);
    TempDir elsewhere;
    const std::string link = elsewhere.File("bericht.txt");
    std::filesystem::create_symlink(folder.File("VELTS.BLD"), link);
    const std::string hardLink = elsewhere.File("reihen.txt");
    std::filesystem::create_hard_link(folder.File("VELTS.TRD"), hardLink);
    const std::string targets[] = {folder.File("VELTS.TRD"),
                                   folder.File("VELTS.EST"),
                                   folder.File("VELTS.NEU"),
                                   folder.Path() + "./VELTS.TRS",
                                   link,
                                   hardLink};
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        const bool existed = std::filesystem::exists(target);
        const std::string before = existed ? ReadBytes(target) : "";
        const testing_support::VerbOutcome refused =
            RunVerbOn(folder.Path(), "export", {{{"output", target}}, {}});
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.errors, "Export nicht in eine Datei des Programms: " + target + "\n");
        EXPECT_EQ(std::filesystem::exists(target), existed);
        if (existed) {
            EXPECT_EQ(ReadBytes(target), before);
        }
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    const testing_support::VerbOutcome folderTarget =
        RunVerbOn(folder.Path(), "export", {{{"output", elsewhere.Path()}}, {}});
    EXPECT_EQ(folderTarget.status, 1);
    EXPECT_NE(folderTarget.errors.find(elsewhere.Path()), std::string::npos) << folderTarget.errors;
    EXPECT_EQ(RunVerbOn(folder.Path(), "export", {{{"format", "pdf"}}, {}}).status, 2);
}

}  // namespace
}  // namespace shell
