/*
 * Checks how the outcomes typed for each match become the coverage of a system, first in
 * ValidateMatchInput alone and then through the EINGABEN dialog. The dialog tests queue their keys
 * and pauses first and then call Enter or Change, which runs the dialog through that queue. Each
 * pause adds a picture of the screen to seen, with the focus and the tones so far; the outcome is
 * read from accepted, saves and state.system. Rectangles count from the dialog's corner, but the
 * rows in seen count from the screen's, so kCorner is added there.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "input/match_input.h"
#include "input/match_input_dialog.h"
#include "platform/ui/core/keys.h"
#include "support/dialog_picture.h"
#include "support/shown_message.h"
#include "support/temp_dir.h"

namespace input {
namespace {

using testing_support::DialogFixture;
using testing_support::DialogPicture;
using testing_support::ExpectPicture;
namespace keys = ui::keys;

constexpr ui::Point kCorner = {14, 3};  // of "EINGABEN" on the screen
const ui::Rect kOk = {30, 7, 47, 9};
const ui::Rect kCancel = {30, 10, 47, 12};

// The input field on dialog row y. It is five columns wide and one row high, as the right and
// bottom edges lie outside the rectangle.
ui::Rect FieldOnRow(int y) {
    return {19, y, 24, y + 1};
}

// m counts from 1, while system.coverage counts from 0: match 6 is coverage[5].
std::string Coverage(const program::EditedSystem& system, int m) {
    return system.MatchCoverageText(m);
}

// Two effects are checked apart: the texts are rewritten even when the verdict is invalid, but the
// coverage changes only when it is valid. In the last case "12" still comes back as "1 2", while
// the system keeps what it had.
TEST(ValidateMatchInput, NormalisesEveryMatchAndTakesTheCoverageOnlyWhenAllHaveAnOutcome) {
    struct Case {
        char drawCharacter;
        std::vector<std::string> typed;
        std::vector<std::string> shown;
        bool valid;
    };
    // The result has a fixed place for home, draw and away, so order and repeats in the typing do
    // not matter: "21" gives "1 2" and "222" gives "  2". X and 0 both stand for a draw and come
    // out as the draw character. Dashes are skipped, so "-1-" gives "1  ".
    const Case cases[] = {
        {'0', {"12", "21", "2 1", "1X2", "102"}, {"1 2", "1 2", "1 2", "102", "102"}, true},
        {'0', {"xx", "X", "0", "222", "1"}, {" 0 ", " 0 ", " 0 ", "  2", "1  "}, true},
        {'X', {"0", "10 ", "x2", "1x", "2"}, {" X ", "1X ", " X2", "1X ", "  2"}, true},
        {'0', {"12", "   ", "", "---", "-1-"}, {"1 2", "---", "---", "---", "1  "}, false},
    };
    for (const Case& c : cases) {
        program::EditedSystem system;
        system.matchCount = 5;
        system.drawCharacter = c.drawCharacter;
        system.coverage[5] = {'1', ' ', ' '};  // beyond the match count
        MatchInputTexts texts;
        std::copy(c.typed.begin(), c.typed.end(), texts.begin());
        // Also beyond the match count, so it must not be normalised, although its x would count as
        // a draw.
        texts[5] = "xyz";
        const program::EditedSystem before = system;
        EXPECT_EQ(ValidateMatchInput(system, texts), c.valid) << c.typed[0];
        for (int m = 0; m < 5; ++m) {
            EXPECT_EQ(texts[m], c.shown[m]) << c.typed[m];
            EXPECT_EQ(Coverage(system, m + 1), c.valid ? c.shown[m] : Coverage(before, m + 1));
        }
        EXPECT_EQ(texts[5], "xyz");
        EXPECT_EQ(system.coverage[5], before.coverage[5]);
        EXPECT_EQ(system.multiWayCount, before.multiWayCount);  // the dialog derives them
    }
}

// Enter and Change differ in what the fields hold at the start: Enter opens them empty whatever
// the state covers, Change fills them with the present coverage. Both hand over a save callback,
// whose calls are counted in saves.
struct EntryDialog : DialogFixture {
    bool accepted = false;
    int saves = 0;
    void Enter() {
        accepted = EnterSystem(Context(), [this] { ++saves; });
    }
    void Change() {
        accepted = ChangeSystem(Context(), [this] { ++saves; });
    }
    // The dialog as it should look with these texts from firstRow down. The shortcut label comes
    // from position m - 1 of the string: match 9 has '9', match 10 has 'A' and match 13 has 'D'.
    static DialogPicture Picture(int firstRow, const std::vector<std::string>& texts) {
        DialogPicture picture(50, 18, "EINGABEN");
        for (int m = 1; m <= static_cast<int>(texts.size()); ++m) {
            char caption[32];
            std::snprintf(caption, sizeof caption, "%2d. Spiel", m);
            int y = firstRow + m - 1;
            picture.Text(7, y, caption)
                .Inset(16, y, std::string(1, "123456789ABCD"[m - 1]))
                .Inset(19, y, texts[m - 1]);
        }
        return picture.Button(30, 7, 47, "Ok").Button(30, 10, 47, "Abbrechen");
    }
};

TEST_F(EntryDialog, LayoutForOneElevenAndThirteenMatches) {
    struct Case {
        int matches;
        int firstRow;
    };
    // The first rows agree with 8 - (matches - 1) / 2, which keeps the list centred about row 8:
    // eleven matches fill rows 3 to 13, thirteen fill rows 2 to 14.
    for (Case c : {Case{1, 8}, Case{11, 3}, Case{13, 2}}) {
        // The fixture serves all three sizes, so the picture of the size before must go, or the
        // count below would be wrong.
        seen.clear();
        state.system.matchCount = static_cast<std::uint16_t>(c.matches);
        Cover({"1 2", "10 ", " 0 ", "102", "  2", "1  ", " 02", "102", " 0 ", "1 2", "10 ", " 0 ",
               "  2"});
        WatchPauses();
        Pause();
        Keys({keys::kEsc});
        Change();
        ASSERT_EQ(seen.size(), 1u);
        std::vector<std::string> texts;
        for (int m = 1; m <= c.matches; ++m) texts.push_back(Coverage(state.system, m));
        ExpectPicture(seen[0].rows, kCorner, Picture(c.firstRow, texts));
        EXPECT_EQ(seen[0].focus, FieldOnRow(c.firstRow)) << "the focus starts on match 1";
        EXPECT_FALSE(accepted);
    }
}

TEST_F(EntryDialog, ShortcutsAndTheirHighlight) {
    state.system.matchCount = 13;
    WatchPauses();
    // With thirteen matches the list starts on row 2, so match m is on row m + 1.
    for (char shortcut : std::string("D5A1")) {
        Keys({keys::AltCode(static_cast<std::uint8_t>(shortcut))});
        Pause();
    }
    Keys({keys::kEsc});
    Enter();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].focus, FieldOnRow(14));  // match 13
    EXPECT_EQ(seen[1].focus, FieldOnRow(6));   // match 5
    EXPECT_EQ(seen[2].focus, FieldOnRow(11));  // match 10
    EXPECT_EQ(seen[3].focus, FieldOnRow(2));   // match 1
    // The label's character has the shortcut colour: match 10, column 17.
    EXPECT_EQ(seen[0].rows[kCorner.y + 11][kCorner.x + 17], 'A');
    EXPECT_EQ(seen[0].Attr({kCorner.x + 17, kCorner.y + 11}),
              ui::SchemeColor(ui::SchemeKind::kGray, ui::Role::kLabelShortcut));
}

TEST_F(EntryDialog, TabWalksTheMatchesThenOkThenAbbrechen) {
    state.system.matchCount = 3;  // rows 7 to 9
    WatchPauses();
    // The focus starts on match 1, so the first Tab already lands on match 2 and the fifth closes
    // the ring. Shift-Tab then goes round the other way, with Abbrechen first.
    for (int i = 0; i < 5; ++i) {
        Keys({keys::kTab});
        Pause();
    }
    for (int i = 0; i < 5; ++i) {
        Keys({keys::kShiftTab});
        Pause();
    }
    Keys({keys::kEsc});
    Enter();
    const std::vector<ui::Rect> forwards = {FieldOnRow(8), FieldOnRow(9), kOk, kCancel,
                                            FieldOnRow(7)};
    const std::vector<ui::Rect> backwards = {kCancel, kOk, FieldOnRow(9), FieldOnRow(8),
                                             FieldOnRow(7)};
    ASSERT_EQ(seen.size(), 10u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(seen[i].focus, forwards[i]) << "Tab " << i + 1;
        EXPECT_EQ(seen[5 + i].focus, backwards[i]) << "Shift-Tab " << i + 1;
    }
}

TEST_F(EntryDialog, TypedOutcomesAreNormalisedAndTakenOver) {
    state.system.matchCount = 5;
    state.system.coverage[5] = {'1', '0', '2'};  // beyond the count: left alone
    for (const char* text : {"12", "21", "1X2", "102", "xx"}) {
        Type(text);
        Keys({keys::kTab});
    }
    Keys({keys::kEnter});
    Enter();
    EXPECT_TRUE(accepted);
    const char* expected[] = {"1 2", "1 2", "102", "102", " 0 ", "102"};
    for (int m = 1; m <= 6; ++m) EXPECT_EQ(Coverage(state.system, m), expected[m - 1]) << m;
    EXPECT_EQ(state.system.multiWayCount, 4);  // derived afresh
    EXPECT_EQ(state.system.maxWays, 3);
    // Home, draw and away counted over "1 2", "1 2", "102" and "102": 4, 2 and 4. The fixed " 0 "
    // adds no draw, and the "102" past the match count adds nothing.
    EXPECT_EQ(state.system.multiWayOutcomeCounts, (std::array<std::uint16_t, 3>{4, 2, 4}));
    EXPECT_TRUE(speaker.log.empty());
    EXPECT_EQ(saves, 1);  // autosave is on
}

TEST_F(EntryDialog, WithTheDrawCharacterXAZeroTypedShowsXAndAnOldZeroStillCounts) {
    state.system.matchCount = 2;
    state.system.drawCharacter = 'X';
    Cover({"10 ", " 0 "});  // texts of a system from before the draw character changed
    WatchPauses();
    Keys({keys::kTab});
    Type("0");
    Pause();
    Keys({keys::kEnter});
    Change();
    ASSERT_EQ(seen.size(), 1u);
    // The typed zero shows as X before Ok is pressed, as a bare "X" after the field's leading
    // blank. It gets its place in the middle, " X ", when the entry is accepted.
    EXPECT_EQ(seen[0].rows[kCorner.y + 9].substr(kCorner.x + 19, 5), " X   ");  // match 2
    // The old text keeps its 0 on the screen and is still read as a draw, so Ok turns "10 " into
    // "1X ".
    EXPECT_EQ(seen[0].rows[kCorner.y + 8].substr(kCorner.x + 19, 5), " 10  ");
    EXPECT_TRUE(accepted);
    EXPECT_EQ(Coverage(state.system, 1), "1X ");
    EXPECT_EQ(Coverage(state.system, 2), " X ");
}

TEST_F(EntryDialog, AnEmptyEntryComesBackWithDashesAndTheCoverageUnchanged) {
    state.system.matchCount = 11;
    Cover({"1 2", "10 "});
    // Derived before the copy is taken, so that the count compared at the end belongs to this
    // coverage.
    state.system.DeriveMultiWayData();
    const program::EditedSystem before = state.system;
    WatchPauses();
    Keys({keys::kEnter});  // Ok without typing anything
    Pause();               // the error box
    Keys({keys::kEnter});  // closes it
    Pause();               // the dialog again
    Keys({keys::kEsc});
    Enter();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(testing_support::ShownMessage(seen[0].rows), "Error\n         Eingabefehler !");
    EXPECT_EQ(seen[0].tones, 5u);  // the error tone came first
    // All eleven fields come back as dashes although the state covers the first matches, since
    // Enter did not offer the old coverage.
    ExpectPicture(seen[1].rows, kCorner, Picture(3, std::vector<std::string>(11, "---")));
    EXPECT_FALSE(accepted);
    EXPECT_EQ(state.system.coverage, before.coverage);
    EXPECT_EQ(state.system.multiWayCount, before.multiWayCount);
    EXPECT_EQ(saves, 0);
}

TEST_F(EntryDialog, CancelAfterAnInvalidPassKeepsTheCoverageOfBeforeTheCommand) {
    state.system.matchCount = 3;
    Cover({" 0 ", "1 2", "102"});
    const auto before = state.system.coverage;
    WatchPauses();
    Type("2");                                           // match 1: '2' in place of ' 0 '
    Keys({keys::kTab, keys::kBackspace, keys::kEnter});  // match 2 emptied
    Pause();
    Keys({keys::kEnter});
    Pause();
    Keys({keys::kEsc});
    Change();
    ASSERT_EQ(seen.size(), 2u);
    // The dialog keeps its own texts from one pass to the next: match 1 normalised, match 2 marked
    // as empty, match 3 as it was.
    ExpectPicture(seen[1].rows, kCorner, Picture(7, {"  2", "---", "102"}));
    EXPECT_FALSE(accepted);
    EXPECT_EQ(state.system.coverage, before);
}

TEST_F(EntryDialog, ChangeAcceptedUnchangedAndAnInvalidPassThenAValidOne) {
    state.system.matchCount = 2;
    Cover({"1 2", " 0 "});
    Keys({keys::kEnter});
    Change();
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(speaker.log.empty());
    EXPECT_EQ(Coverage(state.system, 1), "1 2");

    // Enter opens with empty fields, so Ok at once is an invalid pass even though the state holds
    // a valid coverage.
    Keys({keys::kEnter, keys::kEnter});  // invalid, then the error box closed
    Type("1");                           // the focus is back on match 1
    Keys({keys::kTab});
    Type("2");
    Keys({keys::kEnter});
    Enter();
    EXPECT_TRUE(accepted);
    EXPECT_EQ(Coverage(state.system, 1), "1  ");
    EXPECT_EQ(Coverage(state.system, 2), "  2");
    // One save for Change and one for the valid pass; the invalid pass between them saves nothing.
    EXPECT_EQ(saves, 2);
}

TEST_F(EntryDialog, TheSettingsAreSavedOnlyWhenAutosaveIsOn) {
    const std::string settings = state.paths.settings;
    testing_support::WriteBytes(settings, "old settings");
    auto save = [&] { testing_support::WriteBytes(settings, "saved"); };
    state.system.matchCount = 1;
    // Option 1 is off and 0 is on. Off comes first, while the file still holds the old text, so a
    // save made in spite of it would show.
    for (int option : {1, 0}) {
        state.autosaveOption = static_cast<std::uint16_t>(option);
        Type("1");
        Keys({keys::kEnter});
        EXPECT_TRUE(EnterSystem(Context(), save));
        EXPECT_EQ(testing_support::ReadBytes(settings), option == 1 ? "old settings" : "saved");
    }
    // The loop leaves autosave on and the file overwritten. With the old text put back, it is the
    // Esc alone that must keep the file as it is.
    testing_support::WriteBytes(settings, "old settings");
    Keys({keys::kEsc});
    EXPECT_FALSE(EnterSystem(Context(), save));
    EXPECT_EQ(testing_support::ReadBytes(settings), "old settings");
}

}  // namespace
}  // namespace input
