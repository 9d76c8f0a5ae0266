// The engine's verdicts and the message file's errors in their boxes when the program's
// folder is deep: the path is cut to fit the box, the file's name stays in sight, and
// VELTS.BMS keeps the whole path.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/call/file_messages.h"
#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "program/commands/verdict_path.h"
#include "program/run/engine_run.h"
#include "support/screen_text.h"
#include "support/shell_fixture.h"
#include "support/shown_message.h"

namespace program {
namespace {

using testing_support::MessageOf;
namespace keys = ui::keys;

TEST(PathNamedInVerdict, IsTheProgramFileWhosePathTheVerdictHolds) {
    const os::ProgramFiles files("/home/anna/Fußball/");
    const std::string folder = cp437::FromUtf8("/home/anna/Fußball/");
    struct Case {
        std::string verdict;
        std::string path;
    };
    const Case cases[] = {
        {std::string(engine::kOpenFailedMessage) + folder + "VELTS.BLD", folder + "VELTS.BLD"},
        {std::string(engine::kSystemRecordOpenFailedMessage) + folder + "VELTS.TRS",
         folder + "VELTS.TRS"},
        {std::string(engine::kReadFailedMessage) + folder + "VELTS.TRD", folder + "VELTS.TRD"},
        {std::string(engine::kWriteFailedMessage) + folder + "VELTS.TRP", folder + "VELTS.TRP"},
        {std::string(engine::kWriteFailedMessage) + folder + "VELTS.TRG", folder + "VELTS.TRG"},
        {cp437::FromUtf8("Die Kürzung in ") + folder + "VELTS.TRD" +
             cp437::FromUtf8(" passt nicht zum Mehrwegsystem. Bitte neue Kürzung durchführen !"),
         folder + "VELTS.TRD"},
        // No program file: none of the program's names, another folder, a path cut short.
        {"Benutzerabbruch !", ""},
        {std::string(engine::kOpenFailedMessage) + folder + "VELTS.XYZ", ""},
        {std::string(engine::kOpenFailedMessage) + "/home/otto/VELTS.BLD", ""},
        {std::string(engine::kOpenFailedMessage) + folder + "VELTS.BL", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathNamedInVerdict(files, c.verdict), c.path) << c.verdict;
}

// The program in a folder of more than 100 characters, its paths in code page 437.
struct DeepFolderTest : testing::Test {
    void SetUp() override {
        folder = f.dir.Path() +
                 "Dokumente/Fußball/Toto-Systeme/Saison-2024-2025/Herbstrunde/Spieltag-11/"
                 "Elferwette/";
        std::filesystem::create_directories(folder);
        f.state.files = os::ProgramFiles(folder);
        f.state.paths = ProgramPaths(f.state.files, folder + "VELTS.HLP");
        f.Start();
        f.events.atPause = [this] {
            shown.push_back(testing_support::ShownMessage(testing_support::ScreenRows(f.screen)));
        };
    }
    // What the box shows of the text when the path, of the given length, is cut to the
    // length that fits: half of the characters kept from its start, the rest from its end.
    static std::string CutTo(const std::string& before, const std::string& path, std::size_t length,
                             const std::string& after = "") {
        const std::size_t kept = length - 3;
        return before + path.substr(0, kept / 2) + "..." +
               path.substr(path.size() - (kept - kept / 2)) + after;
    }

    testing_support::ShellFixture f;
    std::string folder;
    std::vector<std::string> shown;
};

// The real engine finds no system record: its verdict names VELTS.TRS with the whole path,
// the box shows as much as fits, the name at the end of its last line.
TEST_F(DeepFolderTest, TheEnginesVerdictShowsTheFileName) {
    const std::string path = cp437::FromUtf8(f.state.paths.systemRecord);
    ASSERT_GT(path.size(), 102u);
    const std::string before(engine::kSystemRecordOpenFailedMessage);
    std::string messageFile;
    f.events.atPause = [&] {
        shown.push_back(testing_support::ShownMessage(testing_support::ScreenRows(f.screen)));
        messageFile = testing_support::ReadBytes(f.state.files.MakeProgramPath("VELTS.BMS"));
    };
    f.events.script.Idle();
    f.events.script.Keys({keys::kEnter});
    engine::EngineRequest request;
    request.mode = engine::EngineMode::kWinnerDetermination;
    RunEngineCommand(f.app->CommandContext(), request, ProgressLayout::kWaitOnly);
    EXPECT_EQ(messageFile, before + path);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], MessageOf("Information", CutTo(before, path, 102)));
    EXPECT_TRUE(shown[0].ends_with("/VELTS.TRS")) << shown[0];
}

// An engine that leaves no message file: both of the message file's errors name it.
TEST_F(DeepFolderTest, TheMessageFilesErrorsShowTheFileName) {
    const std::string path = cp437::FromUtf8(f.state.files.MakeProgramPath("VELTS.BMS"));
    for (int box = 0; box < 2; ++box) {
        f.events.script.Idle();
        f.events.script.Keys({keys::kEnter});
    }
    CommandContext context = f.app->CommandContext();
    context.runEngine = [](const engine::EngineRequest&, engine::EngineServices&) {
        return engine::EngineOutcome{};
    };
    RunEngineCommand(context, {}, ProgressLayout::kWaitOnly);
    EXPECT_EQ(
        shown,
        (std::vector<std::string>{
            MessageOf("Error", CutTo(cp437::FromUtf8("Fehler beim öffnen der Datei "), path, 102)),
            MessageOf("Error", CutTo("Datei ", path, 86, " nicht gefunden."))}));
    for (const std::string& box : shown) EXPECT_NE(box.find("/VELTS.BMS"), std::string::npos);
}

}  // namespace
}  // namespace program
