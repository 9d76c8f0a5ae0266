// In the real program: the methods compared from "AUSWAHL" with the last result left as it
// was, then one of them chosen and run as before; and the rows exported from the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "session_checks.h"
#include "support/engine_folder.h"
#include "support/temp_dir.h"
#include "tmux_session.h"
#include "veltron_command.h"

namespace e2e {
namespace {

using testing_support::ReadBytes;

const std::vector<std::string> kMatches = {"102", "102", "102", "102"};

// A system of four three-way matches reduced by the fast method: the program's folder.
std::string ReducedFast(TmuxSession& session) {
    DismissFirstEntry(session);
    ChooseMatchCount(session, 11, 4);
    TypeSystem(session, kMatches);
    Answer(session, " AUSWAHL ", {"Enter"});
    Answer(session, kReduced, {"Enter"});
    EXPECT_TRUE(session.WaitWithoutText(kReduced));
    return session.ProgramFolder();
}

TEST(MethodsSession, AuswahlComparesTheMethodsThenTheChosenOneRunsAsBefore) {
    TmuxSession session({});
    const std::string folder = ReducedFast(session);
    const std::map<std::string, std::string> before = FolderFiles(folder);

    session.Keys({"F5"});
    Answer(session, " AUSWAHL ", {"M-v"});
    ASSERT_TRUE(session.WaitForText(" VERGLEICH "));
    std::vector<std::string> arguments = {"compare"};
    arguments.insert(arguments.end(), kMatches.begin(), kMatches.end());
    const CommandRun compared = RunVeltron(arguments);
    ASSERT_EQ(compared.status, 0) << compared.errors;
    std::istringstream lines(compared.out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(Contains(session.Screen(), line)) << line;
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(" VERGLEICH "));
    EXPECT_EQ(FolderFiles(folder), before);

    Answer(session, " AUSWAHL ", {"Down", "Down", "Enter"});  // MINUS2
    Answer(session, kReduced, {"Enter"});
    EXPECT_EQ(testing_support::RowFileRows(ReadBytes(folder + "VELTS.TRD")),
              (std::vector<std::uint16_t>{1, 41, 81}));
    ExpectCleanExit(session);
}

// `veltron export` on a copy of the folder, which the running program holds.
std::string ExportedFromACopy(const std::string& folder,
                              const std::vector<std::string>& arguments) {
    testing_support::TempDir copy;
    for (const auto& [name, bytes] : FolderFiles(folder))
        testing_support::WriteBytes(copy.File(name), bytes);
    std::vector<std::string> call = {"export"};
    call.insert(call.end(), arguments.begin(), arguments.end());
    const CommandRun run = RunVeltron(copy.Path(), call);
    EXPECT_EQ(run.status, 0) << run.errors;
    return run.out;
}

TEST(ExportSession, AltEWritesTheRowsAsTheCommandLineDoes) {
    TmuxSession session({});
    const std::string folder = ReducedFast(session);
    const std::string text = ExportedFromACopy(folder, {});
    const std::string csv = ExportedFromACopy(folder, {"--format", "csv"});
    ASSERT_FALSE(text.empty());

    session.Keys({"M-e"});
    Answer(session, " EXPORT ", {"Enter"});
    Answer(session, "9 Tipreihen geschrieben in", {"Enter"});
    EXPECT_EQ(ReadBytes(session.WorkFolder() + "tipreihen.txt"), text);

    session.Keys({"M-e"});
    // The name shown is taken whole by the first key typed.
    Answer(session, " EXPORT ", {"-l tipreihen.csv", "M-c", "Enter"});
    Answer(session, "9 Tipreihen geschrieben in", {"Enter"});
    EXPECT_EQ(ReadBytes(session.WorkFolder() + "tipreihen.csv"), csv);
    ExpectCleanExit(session);
}

}  // namespace
}  // namespace e2e
