#include "input/option_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/core/palette.h"
#include "program/commands/commands.h"
#include "program/viewers/report_window.h"
#include "results/output_window.h"
#include "support/dialog_picture.h"
#include "support/shell_fixture.h"

namespace input {
namespace {

namespace keys = ui::keys;
namespace cm = program::cm;
using testing_support::DialogPicture;
using testing_support::ReadBytes;

ui::Attr Gray(ui::Role role) {
    return ui::SchemeColor(ui::SchemeKind::kGray, role);
}

struct OptionDialogs : testing_support::ShellFixture, ::testing::Test {
    void SetUp() override { Start(); }

    // Runs the command; at its first pause the picture of the screen is kept. The keys must
    // close the dialog: a script that runs dry quits the application for good.
    void Open(std::uint16_t command, std::initializer_list<std::uint16_t> keysAfter) {
        // The pause stands between the command and the keys, so the dialog is open but still
        // untouched when its picture is taken.
        events.script.Add(ui::Event::Command(command));
        events.script.Idle();
        events.script.Keys(keysAfter);
        // Dropping the last picture lets the hook store a new one; later pauses of the same run
        // find shown set and leave it alone.
        shown.reset();
        events.atPause = [this] {
            if (!shown) shown = screen.Cells();
        };
        RunScript();
    }
    // Returns the screen's character codes as they are, so the mark of a chosen radio item reads
    // as "\x07". Without a picture the test fails here and the text is empty.
    std::string ShownRow(int y, int x, int width) const {
        EXPECT_TRUE(shown.has_value());
        if (!shown) return {};
        std::string text;
        for (int i = 0; i < width; ++i) text.push_back(static_cast<char>(shown->At({x + i, y}).ch));
        return text;
    }
    // Takes x before y, unlike ShownRow. A missing picture gives a default attribute and records
    // no failure here.
    ui::Attr ShownAttr(int x, int y) const { return shown ? shown->At({x, y}).attr : ui::Attr{}; }
    void ExpectShown(const DialogPicture& picture, ui::Point at) const {
        std::vector<std::string> rows;
        for (int y = 0; y < 25; ++y) rows.push_back(ShownRow(y, 0, 80));
        testing_support::ExpectPicture(rows, at, picture);
    }
    // The tests read these bytes as follows: 0 and 1 the match count, low byte first; 2 the draw
    // character; 3 and 4 maxWays; 7 and 8 the autosave option; from 9 on three columns for each of
    // the 13 matches, 9 + 39 = 48 bytes in all.
    std::string Saved() const { return ReadBytes(dir.File("VELTS.EST")); }
    bool SavedAny() const { return std::filesystem::exists(dir.File("VELTS.EST")); }

    std::optional<ui::CellGrid> shown;  // at the first pause of the last command
};

TEST_F(OptionDialogs, MatchCountDialogLayout) {
    Open(cm::kAnzahlSpiele, {keys::kEsc});
    DialogPicture p(36, 18, "ANZAHL DER SPIELE");
    p.Text(4, 2, "Auswahl der Anzahl der Spiele");
    for (int k = 1; k <= 13; ++k) p.Text(5, k + 2, (k < 10 ? " " : "") + std::to_string(k));
    // The numbers are separate texts, so the items have empty labels. Items count from 0: item 10,
    // on row 3 + 10 = 13, stands for the preset 11 matches.
    p.Radio(8, 3, std::vector<std::string>(13, ""), 10);
    p.Button(18, 10, 31, "Abbrechen");
    p.Button(18, 7, 31, "Ok");
    ExpectShown(p, {21, 3});  // CenterDialogBounds gives (21, 2) on the desktop

    ui::Point o{21, 3};
    auto attr = [&](int x, int y) { return ShownAttr(o.x + x, o.y + y); };
    EXPECT_EQ(attr(0, 0), Gray(ui::Role::kActiveFrame));
    EXPECT_EQ(attr(4, 2), Gray(ui::Role::kStaticText));
    EXPECT_EQ(attr(5, 13), Gray(ui::Role::kStaticText));
    EXPECT_EQ(attr(10, 13), Gray(ui::Role::kClusterSelected));  // focused, on entry 10
    EXPECT_EQ(attr(10, 12), Gray(ui::Role::kClusterNormal));
    // Ok has the default colour although the focus is on the radio items: Enter pressed there
    // takes the choice, which the later tests rely on.
    EXPECT_EQ(attr(20, 7), Gray(ui::Role::kButtonDefault));
    EXPECT_EQ(attr(23, 7), Gray(ui::Role::kButtonShortcut));
    EXPECT_EQ(attr(20, 10), Gray(ui::Role::kButtonNormal));
    // The button's right bound, 31, is exclusive, so column 30 is its last one and shows the
    // shadow.
    EXPECT_EQ(attr(30, 10), Gray(ui::Role::kButtonShadow));
}

TEST_F(OptionDialogs, DrawCharacterDialogLayout) {
    Open(cm::kNullzeichen, {keys::kEsc});
    DialogPicture p(50, 11, "NULLZEICHEN");
    p.Text(7, 2, "Auswahl des verwendeten Zeichens für");
    p.Text(12, 3, "die unentschiedenen Spiele");
    p.Button(28, 8, 43, "Abbrechen");
    p.Button(7, 8, 22, "Ok");
    p.Radio(18, 5, {"0-Zeichen", "X-Zeichen"}, 0);
    ExpectShown(p, {14, 7});  // (14, 6) on the desktop

    ui::Point o{14, 7};
    auto attr = [&](int x, int y) { return ShownAttr(o.x + x, o.y + y); };
    EXPECT_EQ(attr(7, 2), Gray(ui::Role::kStaticText));
    // An item's label starts five columns right of the cluster's left edge, so 18 + 5 = 23 is the
    // first letter and column 19 still belongs to the brackets.
    EXPECT_EQ(attr(19, 5), Gray(ui::Role::kClusterSelected));
    EXPECT_EQ(attr(23, 6), Gray(ui::Role::kClusterShortcut));  // the X of "~X~-Zeichen"
    EXPECT_EQ(attr(24, 6), Gray(ui::Role::kClusterNormal));
    EXPECT_EQ(attr(13, 8), Gray(ui::Role::kButtonShortcut));
    EXPECT_EQ(attr(8, 8), Gray(ui::Role::kButtonDefault));
    EXPECT_EQ(attr(29, 8), Gray(ui::Role::kButtonNormal));
}

TEST_F(OptionDialogs, AutosaveDialogLayout) {
    state.autosaveOption = program::kAutosaveOff;
    Open(cm::kAutospeichern, {keys::kEsc});
    DialogPicture p(50, 10, "AUTOSPEICHERN");
    p.Text(7, 2, "Letzte Einstellung immer speichern ?");
    p.Button(28, 7, 43, "Abbrechen");
    p.Button(7, 7, 22, "Ok");
    p.Radio(20, 4, {"Ja", "Nein"}, 1);
    ExpectShown(p, {14, 7});  // (14, 6) on the desktop
    EXPECT_EQ(ShownAttr(14 + 21, 7 + 5), Gray(ui::Role::kClusterSelected));
    EXPECT_EQ(ShownAttr(14 + 25, 7 + 4), Gray(ui::Role::kClusterShortcut));
}

TEST_F(OptionDialogs, EachDialogIsPresetFromTheCurrentState) {
    for (std::uint16_t count : {std::uint16_t{1}, std::uint16_t{7}, std::uint16_t{13}}) {
        state.system.matchCount = count;
        Open(cm::kAnzahlSpiele, {keys::kEsc});
        // The mark's column is the dialog's 21 plus the cluster's 8 plus 2, and its row 3 + 3 + (k
        // - 1). For 7 matches that is column 31, row 12.
        for (int k = 1; k <= 13; ++k)
            EXPECT_EQ(ShownRow(3 + k + 2, 21 + 10, 1), k == count ? "\x07" : " ") << count;
    }
    for (char draw : {'0', 'X'}) {
        state.system.drawCharacter = draw;
        Open(cm::kNullzeichen, {keys::kEsc});
        EXPECT_EQ(ShownRow(7 + 5, 14 + 20, 1), draw == '0' ? "\x07" : " ");
        EXPECT_EQ(ShownRow(7 + 6, 14 + 20, 1), draw == 'X' ? "\x07" : " ");
    }
    // The option's value is also the item's number: on is 0 and marks "Ja", off is 1 and marks
    // "Nein".
    for (std::uint16_t option : {program::kAutosaveOn, program::kAutosaveOff}) {
        state.autosaveOption = option;
        Open(cm::kAutospeichern, {keys::kEsc});
        EXPECT_EQ(ShownRow(7 + 4, 14 + 22, 1), option == 0 ? "\x07" : " ");
        EXPECT_EQ(ShownRow(7 + 5, 14 + 22, 1), option == 1 ? "\x07" : " ");
    }
    // Seven dialogs were opened and left with Esc, and none of them may have created the file.
    EXPECT_FALSE(SavedAny());
}

// The control with the focus, by its bounds in the dialog, after each key.
TEST_F(OptionDialogs, FocusStartsOnTheChoiceThenAbbrechenThenOk) {
    struct Case {
        std::uint16_t command;
        ui::Rect choice, cancel, ok;
    };
    const Case cases[] = {
        {cm::kAnzahlSpiele, {8, 3, 13, 16}, {18, 10, 31, 12}, {18, 7, 31, 9}},
        {cm::kNullzeichen, {18, 5, 33, 7}, {28, 8, 43, 10}, {7, 8, 22, 10}},
        {cm::kAutospeichern, {20, 4, 30, 6}, {28, 7, 43, 9}, {7, 7, 22, 9}},
    };
    for (const Case& c : cases) {
        std::vector<ui::Rect> focus;
        // Every pause counts here, so the test sets its own hook instead of using Open, which
        // keeps only the first picture.
        events.atPause = [&] {
            auto* dialog = dynamic_cast<ui::Group*>(app->Desktop().Current());
            if (dialog && dialog->Current()) focus.push_back(dialog->Current()->Bounds());
        };
        events.script.Add(ui::Event::Command(c.command));
        // A pause before each of the six keys and one after the last give seven entries: three
        // Tabs lead once round to the choice, three Shift+Tabs once round the other way.
        for (std::uint16_t key : {keys::kTab, keys::kTab, keys::kTab, keys::kShiftTab,
                                  keys::kShiftTab, keys::kShiftTab}) {
            events.script.Idle();
            events.script.Keys({key});
        }
        events.script.Idle();
        events.script.Keys({keys::kEsc});
        RunScript();
        EXPECT_EQ(focus, (std::vector<ui::Rect>{c.choice, c.cancel, c.ok, c.choice, c.ok, c.cancel,
                                                c.choice}))
            << c.command;
    }
}

TEST_F(OptionDialogs, MatchCountTakesTheEntryAndOnlyAChangeInvalidatesTheResults) {
    program::EditedSystem& system = state.system;
    system.coverage.fill({'1', ' ', '2'});
    system.coverage[11] = {'1', '0', '2'};
    system.coverage[12] = {' ', '0', ' '};
    system.DeriveMultiWayData();
    state.lastResult.valid = true;

    Open(cm::kAnzahlSpiele, {keys::kEnter});  // the same number again
    EXPECT_EQ(system.matchCount, 11);
    EXPECT_TRUE(state.lastResult.valid);
    EXPECT_EQ(Saved().substr(0, 2), std::string("\x0B\x00", 2));

    Open(cm::kAnzahlSpiele, {keys::kDown, keys::kEnter});
    EXPECT_EQ(system.matchCount, 12);
    EXPECT_FALSE(state.lastResult.valid);
    EXPECT_EQ(system.maxWays, 3);
    EXPECT_EQ(system.multiWayCount, 12);
    EXPECT_EQ(Saved().substr(0, 5), std::string("\x0C\x00"
                                                "0"
                                                "\x03\x00",
                                                5));

    state.lastResult.valid = true;
    Open(cm::kAnzahlSpiele, {keys::kUp, keys::kUp, keys::kUp, keys::kEnter});  // down to 9
    EXPECT_EQ(system.matchCount, 9);
    EXPECT_FALSE(state.lastResult.valid);
    EXPECT_EQ(system.maxWays, 2);
    EXPECT_EQ(system.multiWayCount, 9);
    Open(cm::kAnzahlSpiele, {keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kEnter});
    EXPECT_EQ(system.matchCount, 13);
    EXPECT_EQ(system.MatchCoverageText(12), "102");  // back as they were
    EXPECT_EQ(system.MatchCoverageText(13), " 0 ");
    EXPECT_EQ(system.multiWayCount, 12);
    EXPECT_EQ(Saved().substr(9 + 33, 6), "102 0 ");

    state.lastResult.valid = true;
    Open(cm::kAnzahlSpiele, {keys::kUp, keys::kEsc});
    Open(cm::kAnzahlSpiele, {keys::kUp, keys::kTab, keys::kSpace});  // "Abbrechen"
    Open(cm::kAnzahlSpiele, {keys::kUp, keys::kAltF3});              // the window closed
    EXPECT_EQ(system.matchCount, 13);
    EXPECT_TRUE(state.lastResult.valid);
    Open(cm::kAnzahlSpiele, {keys::kUp, keys::kTab, keys::kTab, keys::kSpace});  // "~O~k"
    EXPECT_EQ(system.matchCount, 12);
}

// A changed number of matches makes the result invalid: its output windows close with it.
TEST_F(OptionDialogs, AChangedMatchCountClosesTheOutputWindows) {
    state.lastResult.valid = true;
    const std::size_t free = state.heap.FreeTotal();
    results::OpenOutputWindow(app->CommandContext(), state.reportLines);
    results::OpenOutputWindow(app->CommandContext(),
                              std::make_unique<program::LineTable>(state.heap, 3));
    Open(cm::kAnzahlSpiele, {keys::kEnter});  // the same number again
    EXPECT_EQ(WindowsOf<program::ReportWindow>().size(), 2u);
    Open(cm::kAnzahlSpiele, {keys::kDown, keys::kEnter});
    EXPECT_TRUE(WindowsOf<program::ReportWindow>().empty());
    EXPECT_EQ(state.heap.FreeTotal(), free);
    EXPECT_EQ(Row(9, 35, 10), "\xDB\xDB      \xDB\xDB");  // the base window shows again
}

TEST_F(OptionDialogs, MatchCountAndDrawCharacterAreSavedOnlyWithAutosaveOn) {
    state.autosaveOption = program::kAutosaveOff;
    Open(cm::kAnzahlSpiele, {keys::kDown, keys::kEnter});
    Open(cm::kNullzeichen, {keys::kDown, keys::kEnter});
    EXPECT_EQ(state.system.matchCount, 12);
    EXPECT_EQ(state.system.drawCharacter, 'X');
    EXPECT_FALSE(SavedAny());
}

TEST_F(OptionDialogs, DrawCharacterGoesIntoEveryCoveredDrawColumnOfAllMatches) {
    const char* before[] = {" 0 ", "102", "10 ", "1 2", " 02", "1  ", "  2",
                            "102", " 0 ", "102", "10 ", " 0 ", "102"};
    const char* after[] = {" X ", "1X2", "1X ", "1 2", " X2", "1  ", "  2",
                           "1X2", " X ", "1X2", "1X ", " X ", "1X2"};
    program::EditedSystem& system = state.system;
    for (int m = 0; m < 13; ++m) system.coverage[m] = {before[m][0], before[m][1], before[m][2]};
    system.matchCount = 5;  // matches beyond the count change too
    system.DeriveMultiWayData();
    state.lastResult.valid = true;

    Open(cm::kNullzeichen, {'X', keys::kEnter});  // the item's letter chooses it
    EXPECT_EQ(system.drawCharacter, 'X');
    EXPECT_EQ(system.DrawItem(), 1);
    std::string columns;
    for (int m = 1; m <= 13; ++m) {
        EXPECT_EQ(system.MatchCoverageText(m), after[m - 1]) << m;
        columns += after[m - 1];
    }
    EXPECT_TRUE(state.lastResult.valid);
    EXPECT_EQ(system.multiWayOutcomeCounts, (std::array<std::uint16_t, 3>{3, 3, 3}));
    std::string saved = Saved();
    EXPECT_EQ(saved[2], 'X');
    EXPECT_EQ(saved.substr(9, 39), columns);

    Open(cm::kNullzeichen, {keys::kUp, keys::kEnter});
    for (int m = 1; m <= 13; ++m) EXPECT_EQ(system.MatchCoverageText(m), before[m - 1]) << m;
    EXPECT_EQ(Saved()[2], '0');

    Open(cm::kNullzeichen, {keys::kDown, keys::kEsc});
    EXPECT_EQ(system.drawCharacter, '0');
    EXPECT_EQ(system.MatchCoverageText(2), "102");
}

TEST_F(OptionDialogs, AutosaveDialogAlwaysSavesItsChoice) {
    // The choice is written even though it turns autosave off; otherwise the file would still say
    // on.
    Open(cm::kAutospeichern, {keys::kDown, keys::kEnter});
    EXPECT_EQ(state.autosaveOption, program::kAutosaveOff);
    EXPECT_EQ(Saved().substr(7, 2), std::string("\x01\x00", 2));

    Open(cm::kAnzahlSpiele, {keys::kDown, keys::kEnter});  // no longer saved
    EXPECT_EQ(Saved().substr(0, 2), std::string("\x0B\x00", 2));

    // A save writes the whole state, so the 12 matches held back by the step before reach the file
    // now.
    Open(cm::kAutospeichern, {keys::kEnter});  // unchanged, saved all the same
    EXPECT_EQ(Saved().substr(0, 2), std::string("\x0C\x00", 2));
    EXPECT_EQ(Saved().substr(7, 2), std::string("\x01\x00", 2));

    Open(cm::kAutospeichern, {'j', keys::kEnter});
    EXPECT_EQ(state.autosaveOption, program::kAutosaveOn);
    EXPECT_EQ(Saved().substr(7, 2), std::string("\x00\x00", 2));

    // With the file gone, its absence after Esc shows that leaving the dialog wrote nothing.
    std::filesystem::remove(dir.File("VELTS.EST"));
    Open(cm::kAutospeichern, {keys::kDown, keys::kEsc});
    EXPECT_EQ(state.autosaveOption, program::kAutosaveOn);
    EXPECT_FALSE(SavedAny());
}

TEST_F(OptionDialogs, StakeDialogTakesAnAmountOfAtMost9999CentsAndSavesIt) {
    Open(cm::kEinsatz, {keys::kEsc});
    int top = 0;
    while (top < 25 && ShownRow(top, 0, 80).find(" EINSATZ ") == std::string::npos) ++top;
    ASSERT_LT(top, 25);
    // The dialog at column 14: the text centred in 21 to 57, the field at 34 to 43.
    EXPECT_EQ(ShownRow(top + 2, 21, 36), "        Einsatz je Tipreihe         ");
    EXPECT_EQ(ShownRow(top + 4, 23, 26), " Betrag     0,50     EUR  ");
    EXPECT_FALSE(SavedAny());

    struct Case {
        std::initializer_list<std::uint16_t> keys;
        std::uint16_t stake;
        bool saved;
        bool refused = false;
    };
    const Case cases[] = {
        {{'1', ',', '2', '5', keys::kEnter}, 125, true},
        {{'3', '.', '5', keys::kEnter}, 350, true},
        {{'9', '9', ',', '9', '9', keys::kEnter}, 9999, true},
        {{'2', keys::kEsc}, 50, false},
        // Refused, the box closed, the dialog left.
        {{'0', keys::kEnter, keys::kEnter, keys::kEsc}, 50, false, true},
        {{'1', '0', '0', keys::kEnter, keys::kEnter, keys::kEsc}, 50, false, true},
        {{'1', 'x', keys::kEnter, keys::kEnter, keys::kEsc}, 50, false, true},
    };
    for (const Case& c : cases) {
        state.stakeCents = 50;
        std::filesystem::remove(dir.File("VELTS.EST"));
        speaker.log.clear();
        Open(cm::kEinsatz, c.keys);
        EXPECT_EQ(state.stakeCents, c.stake) << c.stake;
        EXPECT_EQ(SavedAny(), c.saved) << c.stake;
        EXPECT_EQ(!speaker.log.empty(), c.refused) << c.stake;
        if (c.saved) {
            const std::string stake{static_cast<char>(c.stake & 0xFF),
                                    static_cast<char>(c.stake >> 8)};
            EXPECT_EQ(Saved().substr(48), stake);
        }
    }
}

}  // namespace
}  // namespace input
