// The commands that lead into the engine, as the menu keys reach them: the match input
// followed by the run, the run alone, the entry dialog the program opens at start-up, and
// the print and winner entries, which answer with the engine's verdict.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/views/window.h"
#include "support/dialog_picture.h"
#include "support/engine_messages.h"
#include "support/shown_message.h"
#include "support/temp_dir.h"

namespace shell {
namespace {

using testing_support::ReadBytes;
namespace keys = ui::keys;

struct RunCommands : testing_support::DialogFixture {
    // The title of the dialog in front at each pause.
    std::vector<std::string> titles;
    void WatchTitles() {
        events.atPause = [this] {
            auto* window = dynamic_cast<ui::Window*>(app->Desktop().Current());
            titles.push_back(window ? cp437::ToUtf8(window->Title()) : "");
        };
    }
    // Match 1 of "EINGABEN" as its field shows it (11 matches: screen row 6).
    std::string FirstField() const { return Row(6, 34, 3); }
    std::string MessageFile() const { return state.files.MakeProgramPath("VELTS.BMS"); }
};

TEST_F(RunCommands, AtStartUpTheEntryDialogShowsTheSystemOnlyWithAutosaveOn) {
    Cover({"1 2"});
    for (std::uint16_t autosave : {program::kAutosaveOn, program::kAutosaveOff}) {
        state.autosaveOption = autosave;
        std::string field;
        events.atPause = [&] { field = FirstField(); };
        Pause();
        Keys({keys::kEsc});
        app->OpenFirstEntry();
        EXPECT_EQ(field, autosave == program::kAutosaveOn ? "1 2" : "   ") << autosave;
    }
}

TEST_F(RunCommands, AnAcceptedEntryGoesOnIntoTheRunAndIsSavedOnlyWithAutosaveOn) {
    for (std::uint16_t autosave : {program::kAutosaveOff, program::kAutosaveOn}) {
        SCOPED_TRACE(autosave);
        titles.clear();
        std::filesystem::remove(state.paths.settings);
        state.autosaveOption = autosave;
        state.system.matchCount = 2;
        WatchTitles();
        Keys({keys::kF3});
        Type("102");
        Keys({keys::kTab});
        Type("12");
        Keys({keys::kEnter});
        Pause();  // the run's selection
        Keys({keys::kEsc});
        RunScript();
        EXPECT_EQ(titles.front(), "AUSWAHL");
        EXPECT_EQ(state.system.MatchCoverageText(2), "1 2");
        const std::string saved = ReadBytes(state.paths.settings);
        if (autosave == program::kAutosaveOn) {
            ASSERT_EQ(saved.size(), 50u);
            EXPECT_EQ(saved.substr(9, 6), "1021 2");  // the coverage of both matches
        } else {
            EXPECT_FALSE(std::filesystem::exists(state.paths.settings));
        }
    }
}

TEST_F(RunCommands, ChangeAndSelectLeadToTheMethodChoice) {
    state.system.matchCount = 2;
    Cover({"102", "1 2"});
    WatchTitles();
    Keys({keys::kF4, keys::kEnter});  // the system unchanged
    Pause();
    Keys({keys::kEsc, keys::kF5});
    Pause();
    Keys({keys::kEsc});
    RunScript();
    EXPECT_EQ(titles,
              (std::vector<std::string>{"AUSWAHL", "AUSWAHL", ""}));  // then the base window
    EXPECT_EQ(state.lastResult.fullSystemRowCount, 6);
}

TEST_F(RunCommands, PrintAndWinnerEntriesWorkOnTheResultOfTheRun) {
    state.system.matchCount = 2;
    Cover({"102", "1 2"});
    state.system.DeriveMultiWayData();
    std::vector<std::string> shown;
    events.atPause = [&] {
        std::vector<std::string> rows;
        for (int y = 0; y < screen.Size().y; ++y) rows.push_back(Row(y));
        shown.push_back(testing_support::ShownMessage(rows));
    };
    Keys({keys::kF5, keys::kEnter});  // a reduction first, so that the engine finds a result
    Pause();
    Keys({keys::kEnter, keys::kCtrlF6});
    Pause();
    Keys({keys::kEnter, keys::kF7});  // the winning row asked for, then left with Esc
    Pause();
    Keys({keys::kEsc});
    RunScript();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].substr(0, shown[0].find('\n', 12)),
              testing_support::MessageOf("Information", testing_support::kSuccessText));
    EXPECT_EQ(shown[1],
              testing_support::MessageOf("Information", testing_support::kPrintFinishedMessage));
    EXPECT_EQ(shown[2], "");  // the winning-row dialog, no box
    EXPECT_EQ(shown[3], "");  // no box left at the end
    EXPECT_FALSE(printer.Bytes().empty());
    EXPECT_TRUE(state.lastResult.valid);
    EXPECT_FALSE(std::filesystem::exists(MessageFile()));
    EXPECT_EQ(Windows(), 1);  // the base window alone: the progress windows are gone
}

// With no memory left the progress window cannot open; the close after the engine must then
// leave the user's window alone.
TEST_F(RunCommands, AProgressWindowTheMemoryRefusedClosesNoOtherWindow) {
    const std::size_t rest = state.heap.FreeTotal();
    ASSERT_TRUE(state.heap.Charge(rest));
    Keys({keys::kCtrlF6});
    RunScript();
    state.heap.Refund(rest);
    EXPECT_EQ(Windows(), 1);  // the base window is still there
    EXPECT_FALSE(std::filesystem::exists(MessageFile()));
}

}  // namespace
}  // namespace shell
