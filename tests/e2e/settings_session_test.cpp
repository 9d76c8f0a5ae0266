// The options menu and the settings file as a user meets them: choices made in the dialogs,
// saved by the menu, back after a restart; a damaged settings file at start-up.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "session_checks.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"
#include "tmux_session.h"

namespace e2e {
namespace {

using testing_support::ReadBytes;
using testing_support::Repeat;

constexpr char kMark = '\x07';  // the chosen radio button

// The dialog leaves the screen just before its save: the file's content once it has come,
// or what it holds after a while.
std::string FileOnceWritten(const std::string& path, const std::string& expected) {
    for (int i = 0; i < 100 && ReadBytes(path) != expected; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return ReadBytes(path);
}

// Opens an item of the options menu by its hot letter and waits for its dialog.
void OpenOption(TmuxSession& session, const std::string& letter, const std::string& text) {
    session.Keys({"M-o"});
    ASSERT_TRUE(session.WaitForText("Einstellung speichern"));
    session.Keys({letter});
    ASSERT_TRUE(session.WaitForText(text));
}

void Answer(TmuxSession& session, const std::vector<std::string>& keys, const std::string& text) {
    session.Keys(keys);
    ASSERT_TRUE(session.WaitWithoutText(text));
}

// Which of the rows at the column shows the mark of the chosen radio button, once one does
// (the dialog may still be coming onto the screen).
int MarkedRow(TmuxSession& session, int column, int firstRow, int rows) {
    int marked = -1;
    session.WaitFor([&](const std::vector<std::string>& screen) {
        for (int y = firstRow; y < firstRow + rows; ++y)
            if (screen[y][column] == kMark) marked = y - firstRow;
        return marked >= 0;
    });
    return marked;
}

// The options shown as the dialogs' presets: number of matches, draw item, autosave item.
struct Presets {
    int matches, drawItem, autosaveItem;
};
Presets ShownPresets(TmuxSession& session) {
    Presets presets{};
    OpenOption(session, "a", "Auswahl der Anzahl der Spiele");
    presets.matches = MarkedRow(session, 31, 6, 13) + 1;  // entries in rows 3 to 15 of (21, 3)
    Answer(session, {"Escape"}, "Auswahl der Anzahl der Spiele");
    OpenOption(session, "n", "die unentschiedenen Spiele");
    presets.drawItem = MarkedRow(session, 34, 12, 2);  // rows 5, 6 of the dialog at (14, 7)
    Answer(session, {"Escape"}, "die unentschiedenen Spiele");
    OpenOption(session, "t", "Letzte Einstellung immer speichern ?");
    presets.autosaveItem = MarkedRow(session, 36, 11, 2);  // rows 4, 5 of the dialog at (14, 7)
    Answer(session, {"Escape"}, "Letzte Einstellung immer speichern ?");
    return presets;
}

// Started, and the match input dialog of the start left.
bool Started(TmuxSession& session) {
    if (!session.WaitFor([](const auto& rows) { return StartPictureAt(rows, 80, 25); }))
        return false;
    DismissFirstEntry(session);
    return !testing::Test::HasFatalFailure();
}

TEST(SettingsSession, OptionsChosenAndSavedComeBackAfterARestart) {
    TmuxSession session({});
    ASSERT_TRUE(Started(session));
    const std::string settings = session.ProgramFolder() + "VELTS.EST";
    {
        Presets first = ShownPresets(session);  // the defaults of a first start
        EXPECT_EQ(first.matches, 11);
        EXPECT_EQ(first.drawItem, 0);
        EXPECT_EQ(first.autosaveItem, 0);
    }

    OpenOption(session, "t", "Letzte Einstellung immer speichern ?");
    Answer(session, {"Down", "Enter"}, "Letzte Einstellung immer speichern ?");
    // 11 matches, "0", MaxWays 1, method 0, autosave off, draw only everywhere, 0,50 EUR.
    const std::string autosaveOff = std::string("\x0B\x00\x30\x01\x00\x00\x00\x01\x00", 9) +
                                    Repeat(" 0 ", 13) + std::string("\x32\x00", 2);
    EXPECT_EQ(FileOnceWritten(settings, autosaveOff), autosaveOff);

    OpenOption(session, "a", "Auswahl der Anzahl der Spiele");
    Answer(session, {"Down", "Down", "Enter"}, "Auswahl der Anzahl der Spiele");
    OpenOption(session, "n", "die unentschiedenen Spiele");
    Answer(session, {"X", "Enter"}, "die unentschiedenen Spiele");
    EXPECT_EQ(ReadBytes(settings), autosaveOff);  // autosave is off now

    OpenOption(session, "s", "Die Einstellung wurde gespeichert.");
    EXPECT_TRUE(Contains(session.Screen(), "Confirm"));
    Answer(session, {"Enter"}, "Die Einstellung wurde gespeichert.");
    const std::string saved = std::string("\x0D\x00\x58\x01\x00\x00\x00\x01\x00", 9) +
                              Repeat(" X ", 13) + std::string("\x32\x00", 2);
    EXPECT_EQ(ReadBytes(settings), saved);  // saved before the box came
    ExpectCleanExit(session);

    session.Restart();
    ASSERT_TRUE(Started(session));
    Presets again = ShownPresets(session);
    EXPECT_EQ(again.matches, 13);
    EXPECT_EQ(again.drawItem, 1);
    EXPECT_EQ(again.autosaveItem, 1);
    ExpectCleanExit(session);
}

// The stake typed in its option is saved at once (autosave is on), costs the rows of the
// next reduction, and is there again after a restart.
TEST(SettingsSession, TheStakeIsSavedCostsTheRowsAndComesBack) {
    TmuxSession session({});
    ASSERT_TRUE(Started(session));
    const std::string settings = session.ProgramFolder() + "VELTS.EST";
    OpenOption(session, "e", "Einsatz je Tipreihe");
    EXPECT_TRUE(Contains(session.Screen(), " Betrag     0,50     EUR"));
    Answer(session, {"-l 1,20", "Enter"}, "Einsatz je Tipreihe");
    // The defaults of a first start, and 120 cents.
    const std::string saved = std::string("\x0B\x00\x30\x01\x00\x00\x00\x00\x00", 9) +
                              Repeat(" 0 ", 13) + std::string("\x78\x00", 2);
    EXPECT_EQ(FileOnceWritten(settings, saved), saved);

    ChooseMatchCount(session, 11, 2);
    TypeSystem(session, {"102", "1"});
    Answer(session, " AUSWAHL ", {"Enter"});
    ASSERT_TRUE(session.WaitForText("1 Reihe zu 1,20 EUR"));
    EXPECT_TRUE(Contains(session.Screen(), "Einsatz 1,20 EUR"));
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitWithoutText("1 Reihe zu 1,20 EUR"));
    ExpectCleanExit(session);

    session.Restart();
    ASSERT_TRUE(Started(session));
    OpenOption(session, "e", "Einsatz je Tipreihe");
    EXPECT_TRUE(Contains(session.Screen(), " Betrag     1,20     EUR"));
    Answer(session, {"Escape"}, "Einsatz je Tipreihe");
    ExpectCleanExit(session);
}

// The settings are loaded before the result files are looked at: with autosave off in
// VELTS.EST the last report is emptied at start-up, with autosave on it is kept.
TEST(SettingsSession, TheSavedAutosaveOptionDecidesOverTheLastReport) {
    for (char autosave : {'\x00', '\x01'}) {
        TmuxSession::Options options;
        options.prepareProgramFolder = [autosave](const std::string& folder) {
            using testing_support::WriteBytes;
            WriteBytes(folder + "VELTS.EST", std::string("\x0B\x00\x30\x01\x00\x00\x00", 7) +
                                                 autosave + '\0' + Repeat(" 0 ", 13));
            WriteBytes(folder + "VELTS.BLD", "report\r\n");
            WriteBytes(folder + "VELTS.TRD", testing_support::Words({1, 1}));
            WriteBytes(folder + "VELTS.TRG", testing_support::Words({0, 0, 0}));
            WriteBytes(folder + "VELTS.TRS", std::string(44, '\0'));
        };
        TmuxSession session(options);
        ASSERT_TRUE(Started(session));
        EXPECT_EQ(ReadBytes(session.ProgramFolder() + "VELTS.BLD"),
                  autosave == 0 ? "report\r\n" : "")
            << int{autosave};
        ExpectCleanExit(session);
    }
}

TEST(SettingsSession, ASettingsFileOfRandomBytesGivesTheDefaults) {
    for (std::size_t size : {48u, 1000u}) {
        TmuxSession::Options options;
        options.prepareProgramFolder = [size](const std::string& folder) {
            std::mt19937 random(static_cast<unsigned>(size));
            std::string noise(size, '\0');
            for (char& b : noise) b = static_cast<char>(random() & 0xFF);
            testing_support::WriteBytes(folder + "VELTS.EST", noise);
        };
        TmuxSession session(options);
        ASSERT_TRUE(Started(session)) << size;
        Presets presets = ShownPresets(session);
        EXPECT_EQ(presets.matches, 11) << size;
        EXPECT_EQ(presets.drawItem, 0) << size;
        EXPECT_EQ(presets.autosaveItem, 0) << size;
        ExpectCleanExit(session);
    }
}

}  // namespace
}  // namespace e2e
