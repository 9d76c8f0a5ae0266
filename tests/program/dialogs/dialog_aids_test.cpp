/*
 * Tests the helpers around the program's dialogs: the centring of bounds, an input line that takes
 * only outcomes, the error boxes with their tone, and the loop that repeats a dialog until its
 * input is valid. The first three tests call their objects directly. The others start a
 * ShellFixture, queue pauses and keys in its event script and only then call the code under test.
 * The atPause hook catches what is on the screen meanwhile, and the speaker's log grows by five
 * entries with each tone.
 */
#include <gtest/gtest.h>

#include "platform/os/cp437.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/core/keys.h"
#include "program/dialogs/beep_error.h"
#include "program/dialogs/dialog_bounds.h"
#include "program/dialogs/outcome_input_line.h"
#include "program/dialogs/run_until_valid.h"
#include "support/dialog_picture.h"
#include "support/screen_text.h"
#include "support/shell_fixture.h"
#include "support/shown_message.h"

namespace program {
namespace {

using testing_support::ShellFixture;
namespace keys = ui::keys;

TEST(CenterDialogBounds, CentresEveryDialogOfTheProgram) {
    struct Case {
        std::int16_t ax, ay, bx, by;
        ui::Rect expected;
    };
    // The expected corner is half the spare room less one, on both axes. The first dialog is 36 x
    // 15: (80 - 36) / 2 - 1 = 21 and (25 - 15) / 2 - 1 = 4. The position passed in doesn't matter:
    // in the last row 50 x 18 from (0, 0) lands where EINGABEN does.
    const Case cases[] = {
        {22, 3, 58, 18, {21, 4, 57, 19}},   // INFO
        {18, 10, 62, 17, {17, 8, 61, 15}},  // AUSFÜHRUNG, 44 x 7
        {18, 5, 62, 18, {17, 5, 61, 18}},   // 44 x 13
        {18, 3, 62, 20, {17, 3, 61, 20}},   // 44 x 17
        {15, 2, 65, 20, {14, 2, 64, 20}},   // EINGABEN
        {22, 3, 58, 21, {21, 2, 57, 20}},   // ANZAHL DER SPIELE
        {15, 5, 65, 16, {14, 6, 64, 17}},   // NULLZEICHEN
        {15, 6, 65, 16, {14, 6, 64, 16}},   // AUTOSPEICHERN
        {8, 3, 72, 20, {7, 3, 71, 20}},     // AUSWAHL, GRUNDTIPKLASSEN
        {6, 4, 74, 17, {5, 5, 73, 18}},     // WARNUNG
        {10, 2, 70, 20, {9, 2, 69, 20}},    // PERMUTATIONSTIPBILD
        {10, 2, 70, 19, {9, 3, 69, 20}},    // GEWINNERMITTLUNG
        {6, 2, 74, 19, {5, 3, 73, 20}},     // GEWINNERGEBNISSE
        {0, 0, 50, 18, {14, 2, 64, 20}},    // only the size counts
    };
    // Declared before the state, so that it is destroyed after the state built on its path.
    testing_support::TempDir dir;
    ProgramState state{os::ProgramFiles(dir.Path())};
    state.screenExtent = {0, 0, 80, 25};
    for (const Case& c : cases) {
        EXPECT_EQ(CenterDialogBounds(state, c.ax, c.ay, c.bx, c.by), c.expected)
            << c.ax << "," << c.ay << "," << c.bx << "," << c.by;
    }
    // A screen narrower than the dialog: the division truncates toward zero.
    state.screenExtent = {0, 0, 41, 12};
    // (41 - 50) / 2 gives -4 and less one -5, where rounding down would give -6. The size stays 50
    // x 18: the bounds are neither clipped nor pushed back onto the screen.
    EXPECT_EQ(CenterDialogBounds(state, 15, 2, 65, 20), (ui::Rect{-5, -4, 45, 14}));
}

struct OutcomeCase {
    char drawCharacter;
    // The low byte of a code is its character: 0x0231 is '1' (0x31), 0x2D78 is 'x' (0x78).
    std::vector<std::uint16_t> keys;
    const char* expected;
    int beeps;
};

TEST(OutcomeInputLine, TakesOutcomesAndEditingKeysRefusesTheRest) {
    // Both 0 and x come out as the system's draw character, not as the key typed. In the long
    // editing case Ins has to come before the last digit: with insertion still on, '1' at Home
    // would give "10" instead of "1".
    const OutcomeCase cases[] = {
        {'0', {0x0231, 0x0332}, "12", 0},  // '1' and '@'-key '2'
        {'0', {0x0B30}, "0", 0},
        {'0', {0x2D78}, "0", 0},  // x
        {'0', {0x2D58}, "0", 0},  // X
        {'X', {0x0B30}, "X", 0},
        {'X', {0x2D78}, "X", 0},
        {'0', {keys::kSpace}, "", 1},
        {'0', {0x0433}, "", 1},  // 3
        {'0', {0x1E61}, "", 1},  // a
        {'0', {0x0081}, "", 1},  // ü
        {'0', {keys::kF1, keys::kPgUp, keys::kAltX, keys::kCtrlLeft}, "", 4},
        {'0',
         {0x0231, 0x0332, 0x0B30, keys::kHome, keys::kDel, keys::kEnd, keys::kLeft,
          keys::kBackspace, keys::kRight, keys::kIns, keys::kHome, 0x0231},
         "1",
         0},  // 120, 20, 0, then 1 written over the 0
        {'0',
         {0x0231, keys::kUp, keys::kDown, keys::kTab, keys::kShiftTab, keys::kEnter, keys::kEsc},
         "1",
         0},
    };
    for (const OutcomeCase& c : cases) {
        program::EditedSystem system;
        system.drawCharacter = c.drawCharacter;
        os::RecordingSpeaker speaker;
        ui::Group group({0, 0, 20, 1});
        group.SetState(ui::sf::kFocused, true);
        auto* line = group.Insert(
            std::make_unique<OutcomeInputLine>(ui::Rect{0, 0, 5, 1}, 3, system, speaker));
        for (std::uint16_t key : c.keys) {
            // A new event for each key, since the line clears an event whose key it refuses.
            ui::Event event = ui::Event::Key(key);
            line->HandleEvent(event);
        }
        EXPECT_EQ(line->Data(), c.expected) << c.expected;
        EXPECT_EQ(speaker.log.size(), 5u * c.beeps) << c.expected;
    }
}

// The line has no owner here, so what becomes of the event is its own doing: the blank ends as
// kNothing, while Tab stays a key press.
TEST(OutcomeInputLine, ARefusedKeyGivesTheShortToneAndGoesNoFurther) {
    program::EditedSystem system;
    os::RecordingSpeaker speaker;
    OutcomeInputLine line({0, 0, 5, 1}, 3, system, speaker);
    ui::Event blank = ui::Event::Key(keys::kSpace);
    line.HandleEvent(blank);
    EXPECT_EQ(blank.what, ui::EventType::kNothing);
    EXPECT_EQ(speaker.log,
              (std::vector<std::string>{"on 1000", "wait 5", "on 500", "wait 5", "off"}));
    ui::Event tab = ui::Event::Key(keys::kTab);
    line.HandleEvent(tab);
    EXPECT_EQ(tab.what, ui::EventType::kKeyDown);  // for the dialog to move the focus
}

TEST(BeepError, EachErrorSoundsItsToneThenShowsItsBox) {
    ShellFixture f;
    f.Start();
    const CommandContext& context = f.app->CommandContext();
    struct Seen {
        std::size_t tones;
        std::string box;
    };
    std::vector<Seen> seen;
    // Runs at each Idle of the script, while the box is on the screen. Noting the log's size there
    // proves the order: 5 entries at the first pause mean that the tone came before the box waited
    // for its key.
    f.events.atPause = [&] {
        seen.push_back({f.speaker.log.size(),
                        testing_support::ShownMessage(testing_support::ScreenRows(f.screen))});
    };
    // The keys are queued before the calls, since BeepError returns only when its box has been
    // closed; each box uses up one pause and one Enter.
    f.events.script.Idle();
    f.events.script.Keys({keys::kEnter});
    f.events.script.Idle();
    f.events.script.Keys({keys::kEnter});
    // The leading \x03 centres the text: 15 characters in a line of 34 leave 19, hence the nine
    // blanks expected below. The literal is split because a hex escape runs on over hex digits,
    // and the E that follows is one.
    BeepError(context,
              "\x03"
              "Eingabefehler !");
    BeepError(context,
              "\x03"
              "Eingabefehler !");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].tones, 5u);
    EXPECT_EQ(seen[1].tones, 10u);
    for (const Seen& s : seen) EXPECT_EQ(s.box, "Error\n         Eingabefehler !");
    EXPECT_EQ(std::vector<std::string>(f.speaker.log.begin(), f.speaker.log.begin() + 5),
              (std::vector<std::string>{"on 1000", "wait 10", "on 500", "wait 10", "off"}));
    EXPECT_EQ(f.Windows(), 1);  // only the base window is left
}

// The file system's paths are UTF-8; the box shows them in code page 437 like every text.
TEST(BeepError, FileErrorsNameThePathInCodePage437) {
    ShellFixture f;
    f.Start();
    std::vector<std::string> shown;
    f.events.atPause = [&] {
        std::vector<std::string> rows;
        for (int y = 0; y < 25; ++y) rows.push_back(f.Row(y));
        shown.push_back(testing_support::ShownMessage(rows));
    };
    for (int box = 0; box < 2; ++box) {
        f.events.script.Idle();
        f.events.script.Keys({keys::kEnter});
    }
    BeepOpenFailed(f.app->CommandContext(), "/daten/Übung/VELTS.BMS");
    BeepReadFailed(f.app->CommandContext(), "/daten/Übung/VELTS.TRG");
    EXPECT_EQ(
        shown,
        (std::vector<std::string>{
            testing_support::MessageOf("Error", cp437::FromUtf8("Fehler beim öffnen der Datei "
                                                                "/daten/Übung/VELTS.BMS")),
            testing_support::MessageOf("Error",
                                       cp437::FromUtf8("Lesefehler !  /daten/Übung/VELTS.TRG"))}));
}

// A folder too deep for the box: the path is cut in its middle, and its start and the file's
// name stay in sight, the cut marked with "...".
TEST(BeepError, FileErrorsOfADeepFolderKeepTheFileNameInSight) {
    ShellFixture f;
    f.Start();
    std::vector<std::string> shown;
    f.events.atPause = [&] {
        shown.push_back(testing_support::ShownMessage(testing_support::ScreenRows(f.screen)));
    };
    for (int box = 0; box < 2; ++box) {
        f.events.script.Idle();
        f.events.script.Keys({keys::kEnter});
    }
    // With the file name the path has 103 characters, one more than three lines of 34 hold. Beside
    // the "..." 99 of them remain, 49 from the start and 50 from the end, so the four of "2024"
    // make way for the dots.
    const std::string folder =
        "/home/anna/Dokumente/Fußball/Toto-Systeme/Saison-2024-2025/Herbstrunde/Spieltag-11/"
        "Elferwette/";
    BeepOpenFailed(f.app->CommandContext(), folder + "VELTS.BMS");
    BeepReadFailed(f.app->CommandContext(), folder + "VELTS.TRG");
    EXPECT_EQ(shown,
              (std::vector<std::string>{cp437::FromUtf8("Error\n"
                                                        "Fehler beim öffnen der Datei\n"
                                                        "/home/anna/Dokumente/Fußball/Toto-\n"
                                                        "Systeme/Saison-...-2025/Herbstrund\n"
                                                        "e/Spieltag-11/Elferwette/VELTS.BMS"),
                                        cp437::FromUtf8("Error\n"
                                                        "Lesefehler !\n"
                                                        "/home/anna/Dokumente/Fußball/Toto-\n"
                                                        "Systeme/Saison-...-2025/Herbstrund\n"
                                                        "e/Spieltag-11/Elferwette/VELTS.TRG")}));
}

// Every input dialog's loop: an invalid Ok sounds and shows the input error, the dialog off
// the screen, and shows the dialog again with what the check left; Ok with valid input or a
// cancel ends it.
TEST(RunUntilValid, ShowsTheDialogAgainUntilItsInputIsValidOrCancelled) {
    struct Case {
        std::vector<std::uint16_t> keys;  // of the passes and the error boxes between them
        int invalidPasses;
        bool accepted;
        int passes;
    };
    // Keys at even places answer the dialog, those at odd places close an error box. The last case
    // reads: Ok refused, box closed, Ok refused, box closed, third pass cancelled.
    const Case cases[] = {
        {{keys::kEnter}, 0, true, 1},
        {{keys::kEsc}, 0, false, 1},
        {{keys::kEnter, keys::kEnter, keys::kEnter}, 1, true, 2},
        {{keys::kEnter, keys::kEnter, keys::kEnter, keys::kEnter, keys::kEsc}, 2, false, 3},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        f.Start();
        auto dialog = MakeCentredDialog(f.state, 30, 8, "D");
        dialog->Insert(
            std::make_unique<ui::Button>(ui::Rect(2, 4, 12, 6), "~O~k", ui::cm::kOk, true));
        const ui::Dialog* raw = dialog.get();
        std::vector<bool> dialogShownUnderTheBox;
        f.events.atPause = [&] { dialogShownUnderTheBox.push_back(f.app->Desktop().IsChild(raw)); };
        for (std::uint16_t key : c.keys) {
            f.events.script.Idle();
            f.events.script.Keys({key});
        }
        int shows = 0;
        int takes = 0;
        // takes is raised before it is compared: with invalidPasses 1 the first check gives 1 > 1,
        // invalid, and the second 2 > 1, valid.
        const bool accepted = RunUntilValid(
            f.app->CommandContext(), dialog, [&] { ++shows; },
            [&] { return ++takes > c.invalidPasses; });
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(shows, c.passes);
        // A cancelled pass skips the check, so it counts as a show but not as a take.
        EXPECT_EQ(takes, c.accepted ? c.passes : c.passes - 1);
        EXPECT_EQ(f.speaker.log.size(), 5u * static_cast<std::size_t>(c.invalidPasses));
        // A pause in every pass and every error box: the dialog is off the desktop under each box.
        ASSERT_EQ(dialogShownUnderTheBox.size(), c.keys.size());
        for (std::size_t i = 0; i < c.keys.size(); ++i)
            EXPECT_EQ(dialogShownUnderTheBox[i], i % 2 == 0) << i;
        // A dry script means that every key was asked for; a loop that stopped early would leave
        // some behind.
        EXPECT_TRUE(f.events.script.Dry());
        EXPECT_EQ(f.Windows(), 1);  // the base window: neither the dialog nor a box is left
    }
}

}  // namespace
}  // namespace program
