/*
 * Checks the dialog controls by the events they take, the commands they end a run with and the
 * cells they draw. Some tests hand an event straight to a control or its owner and look at it
 * afterwards; the others queue events and let ExecView run the dialog. Places add up through the
 * owners: a control's rectangle counts from its dialog, the dialog's from the desktop, and the
 * desktop begins at screen row 1. Mouse positions, Row and Cell count from the screen.
 */
#include <gtest/gtest.h>

#include "platform/os/cp437.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_line.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/radio_buttons.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/views/dialog.h"
#include "support/ui_fixture.h"

namespace ui {
namespace {

using testing_support::UiFixture;

// The text set at first, the keys pressed in order, and the text and cursor position they must
// leave.
struct EditCase {
    const char* start;
    std::vector<std::uint16_t> keys;
    const char* expected;
    int cursor;
};

TEST(InputLine, EditingKeys) {
    // The low byte of a key code is the character: 0x1E61, 0x3062 and 0x2E63 type a, b and c. Ctrl
    // with a letter gives a low byte under 0x20, such as 0x13 for S.
    constexpr std::uint16_t kCtrlS = 0x1F13, kCtrlG = 0x2207, kCtrlY = 0x1519;
    // Each line has room for 5 characters, so the f typed after "abcde" changes nothing. After Ins
    // a typed character replaces the one at the cursor: x at the start of "abc" gives "xbc".
    // Ctrl-S steps left and Ctrl-G deletes at the cursor, which takes the c from "abc".
    const EditCase cases[] = {
        {"", {0x1E61, 0x3062, 0x2E63}, "abc", 3},
        {"abc", {0x2D78}, "x", 1},  // the text is selected on focus: typing replaces it
        {"abc", {keys::kHome, keys::kDel}, "bc", 0},
        {"abc", {keys::kLeft, keys::kBackspace}, "ac", 1},
        {"abc", {keys::kBackspace}, "", 0},
        {"abcde", {keys::kEnd, 0x2166}, "abcde", 5},  // full
        {"abc", {keys::kHome, keys::kIns, 0x2D78}, "xbc", 1},
        {"abc", {keys::kEnd, kCtrlS, kCtrlG}, "ab", 2},
        {"abc", {keys::kEnd, kCtrlY}, "", 0},
        {"ab", {keys::kEnd, 0x0081}, "ab\x81", 3},  // ü
    };
    for (const EditCase& c : cases) {
        Group group({0, 0, 20, 1});
        group.SetState(sf::kFocused, true);
        auto* line = group.Insert(std::make_unique<InputLine>(Rect{0, 0, 10, 1}, 5));
        line->SetData(c.start);
        // Gaining the focus is what selects the text. The line gives it up and gets it again after
        // SetData, so that the selection covers the new text.
        line->SetState(sf::kFocused, false);
        line->SetState(sf::kFocused, true);
        for (std::uint16_t key : c.keys) {
            Event event = Event::Key(key);
            line->HandleEvent(event);
            // The line uses up the key even when the text stays as it was, as with the character
            // that finds it full.
            EXPECT_EQ(event.what, EventType::kNothing) << c.start << " key " << key;
        }
        EXPECT_EQ(line->Data(), c.expected) << c.start;
        EXPECT_EQ(line->CursorPosition(), c.cursor) << c.start;
    }
}

TEST(InputLine, LeavesDialogKeysAloneAndScrollsLongTexts) {
    UiFixture f;
    Application& app = f.Start();
    auto dialog = std::make_unique<Dialog>(Rect{0, 0, 30, 5}, "D");
    auto* line = dialog->Insert(std::make_unique<InputLine>(Rect{2, 2, 7, 3}, 10));
    app.Desktop().Insert(std::move(dialog));
    for (std::uint16_t key : {keys::kEnter, keys::kEsc, keys::kTab, keys::kF1, keys::kAltX}) {
        Event event = Event::Key(key);
        line->HandleEvent(event);
        // The event must come through unchanged, because the dialog, the status line or another
        // control has to act on these keys.
        EXPECT_EQ(event.what, EventType::kKeyDown) << key;
    }
    line->SetData("abcdefgh");
    app.Redraw();
    // Five columns: the arrow, three characters, and the place after the last one.
    EXPECT_EQ(f.Row(3, 2, 5),
              "\x11"
              "fgh ");
    // The line covers columns 2 to 6, and the cursor takes the last of them, after the h.
    EXPECT_EQ(f.screen.Cursor(), (Point{6, 3}));
    Event home = Event::Key(keys::kHome);
    line->HandleEvent(home);
    app.Redraw();
    // With the start of the text in view the first column is blank, and the arrow on the right
    // tells that more follows.
    EXPECT_EQ(f.Row(3, 2, 5), " abc\x10");
    EXPECT_EQ(f.screen.Cursor(), (Point{3, 3}));
}

// The desktop owns the dialog and the dialog owns the buttons, so radios is good only while the
// application stands. The dialog lies in the desktop's corner: columns are the same on the screen,
// rows one more.
struct ClusterFixture : UiFixture, ::testing::Test {
    RadioButtons* radios = nullptr;
    void SetUp() override {
        Start();
        auto dialog = std::make_unique<Dialog>(Rect{0, 0, 50, 11}, "D");
        radios = dialog->Insert(std::make_unique<RadioButtons>(
            Rect{18, 5, 33, 7}, std::vector<std::string>{"~0~-Zeichen", "~X~-Zeichen"}));
        app->Desktop().Insert(std::move(dialog));
    }
    // The key goes to the owning dialog and not to the buttons, so that the way a dialog passes
    // keys on is tested as well.
    int After(std::uint16_t key) {
        Event event = Event::Key(key);
        radios->Owner()->HandleEvent(event);
        return radios->Value();
    }
};

TEST_F(ClusterFixture, DrawsItemsWithTheMarkOnTheChosenOne) {
    radios->SetValue(1);
    app->Redraw();
    // Column 18 is the blank in front, 19 to 21 are the brackets with the mark, and 23 is the
    // first character of the text. The cells and the cursor checked below follow from this.
    EXPECT_EQ(Row(6, 18, 15), " ( ) 0-Zeichen ");
    EXPECT_EQ(Row(7, 18, 15), cp437::FromUtf8(" (•) X-Zeichen "));
    EXPECT_EQ(screen.Cell(18, 6).attr, MakeAttr(kBlack, kCyan));
    EXPECT_EQ(screen.Cell(23, 6).attr, MakeAttr(kYellow, kCyan));  // the shortcut 0
    EXPECT_EQ(screen.Cell(19, 7).attr, MakeAttr(kWhite, kCyan));   // the focused item
    EXPECT_EQ(screen.Cursor(), (Point{20, 7}));
}

TEST_F(ClusterFixture, KeysAndClicksChoose) {
    EXPECT_EQ(After(keys::kDown), 1);
    EXPECT_EQ(After(keys::kDown), 0);  // round again
    EXPECT_EQ(After(keys::kUp), 1);
    EXPECT_EQ(After(keys::AltCode('0')), 0);
    EXPECT_EQ(After(0x2D78), 1);  // 'x' while focused
    // The buttons begin at row 5 of the dialog, so screen row 6 is the first item.
    Event click = Event::Mouse(EventType::kMouseDown, {25, 6});
    radios->Owner()->HandleEvent(click);
    EXPECT_EQ(radios->Value(), 0);
}

// A dialog with two input lines (the second one labelled), the default button "Ok" and
// "Abbrechen", on a screen whose status line closes with Alt-F3.
struct DialogSetup : UiFixture {
    // The dialog owns both lines, and these pointers serve to look at them after a run, which
    // leaves the dialog on the desktop.
    Dialog* dialog = nullptr;
    InputLine* first = nullptr;
    InputLine* second = nullptr;
    DialogSetup() {
        Start({}, {{"~Alt-F3~ Close", keys::kAltF3, cm::kClose}});
        auto d = std::make_unique<Dialog>(Rect{10, 2, 60, 14}, "D");
        first = d->Insert(std::make_unique<InputLine>(Rect{10, 2, 20, 3}, 5));
        second = d->Insert(std::make_unique<InputLine>(Rect{10, 4, 20, 5}, 5));
        // The label takes a pointer to the control it focuses, so the second line has to be
        // inserted before it.
        d->Insert(std::make_unique<Label>(Rect{2, 4, 9, 5}, "~N~ame", second));
        d->Insert(std::make_unique<Button>(Rect{30, 7, 40, 9}, "~O~k", cm::kOk, true));
        d->Insert(std::make_unique<Button>(Rect{30, 10, 45, 12}, "Abbrechen", cm::kCancel, false));
        dialog = app->Desktop().Insert(std::move(d));
        // The runs start from this line: one Shift-Tab goes round to Abbrechen, a second one to
        // Ok.
        first->Select();
    }
    std::uint16_t RunDialog() { return app->ExecView(*dialog); }
};
// The same setup for tests that use one dialog throughout. The table test makes its own
// DialogSetup for each case instead.
struct DialogFixture : DialogSetup, ::testing::Test {};

TEST(Dialog, EndsWithTheCommandOfWhatTheUserDid) {
    // Abbrechen starts at column 30 and row 10 of a dialog that stands at 10, 2 on the desktop,
    // which gives screen column 40 and row 13. The click at 45, 13 is therefore on it, and 13, 3
    // is on the dialog's top row.
    auto press = [](int x, int y) { return Event::Mouse(EventType::kMouseDown, {x, y}); };
    auto release = [](int x, int y) { return Event::Mouse(EventType::kMouseUp, {x, y}); };
    struct Case {
        const char* what;
        std::vector<Event> script;
        std::uint16_t result;
    };
    const Case cases[] = {
        {"Enter presses the default button", {Event::Key(keys::kEnter)}, cm::kOk},
        {"Esc cancels", {Event::Key(keys::kEsc)}, cm::kCancel},
        {"the focused button takes Enter",
         {Event::Key(keys::kShiftTab), Event::Key(keys::kEnter)},
         cm::kCancel},
        {"and Space",
         {Event::Key(keys::kShiftTab), Event::Key(keys::kShiftTab), Event::Key(keys::kSpace)},
         cm::kOk},
        {"a click on Abbrechen", {press(45, 13), release(45, 13)}, cm::kCancel},
        {"Ok released beside it is not pressed",
         {press(45, 10), release(45, 20), Event::Key(keys::kEsc)},
         cm::kCancel},
        {"Alt and the letter of Ok", {Event::Key(keys::AltCode('O'))}, cm::kOk},
        {"the close icon", {press(13, 3), release(13, 3)}, cm::kCancel},
        {"Alt-F3 closes", {Event::Key(keys::kAltF3)}, cm::kCancel},
        {"Yes ends the run like Ok", {Event::Command(cm::kYes)}, cm::kYes},
        {"No ends the run like Cancel", {Event::Command(cm::kNo)}, cm::kNo},
    };
    for (const Case& c : cases) {
        // A fresh setup keeps the focus and unread events of one case out of the next.
        DialogSetup f;
        for (const Event& event : c.script) f.events.Add(event);
        EXPECT_EQ(f.RunDialog(), c.result) << c.what;
        // Many cases end in cancel, so the result alone would not show a run that stopped too
        // soon. With the button released outside, an Ok pressed by mistake would leave the Esc
        // unread.
        EXPECT_TRUE(f.events.Dry()) << c.what << ": ended early";
        EXPECT_TRUE(f.app->Desktop().IsChild(f.dialog)) << c.what << ": the caller disposes of it";
    }
}

// A button's letter, plain or with Alt, presses it whichever control has the focus, the
// button itself too; only an input line with the focus keeps the plain letters typed.
TEST(Dialog, AButtonsLetterPressesItWhateverHasTheFocusButAnInputLine) {
    // The values index the array of views below, so both must keep the same order.
    enum class Focus { kLine, kYes, kNo };
    struct Case {
        Focus focus;
        std::vector<std::uint16_t> keys;
        std::uint16_t result;
        const char* typed;
    };
    // With the focus on the line, n and j are typed and the run goes on until Esc. Alt-N ends it
    // at once and leaves the line empty. N and n press the same button.
    const Case cases[] = {
        {Focus::kNo, {0x316E}, cm::kNo, ""},   // n
        {Focus::kNo, {0x314E}, cm::kNo, ""},   // N
        {Focus::kNo, {0x246A}, cm::kYes, ""},  // j
        {Focus::kYes, {0x246A}, cm::kYes, ""},
        {Focus::kYes, {0x316E}, cm::kNo, ""},
        {Focus::kYes, {keys::AltCode('N')}, cm::kNo, ""},
        {Focus::kLine, {0x316E, 0x246A, keys::kEsc}, cm::kCancel, "nj"},
        {Focus::kLine, {keys::AltCode('N')}, cm::kNo, ""},
    };
    for (const Case& c : cases) {
        UiFixture f;
        f.Start();
        auto d = std::make_unique<Dialog>(Rect{10, 2, 60, 14}, "D");
        auto* line = d->Insert(std::make_unique<InputLine>(Rect{10, 2, 20, 3}, 5));
        auto* yes =
            d->Insert(std::make_unique<Button>(Rect{10, 7, 20, 9}, "~J~A", cm::kYes, false));
        auto* no = d->Insert(std::make_unique<Button>(Rect{30, 7, 40, 9}, "~N~ein", cm::kNo, true));
        Dialog* dialog = f.app->Desktop().Insert(std::move(d));
        View* focused[] = {line, yes, no};
        focused[static_cast<int>(c.focus)]->Select();
        for (std::uint16_t key : c.keys) f.events.Add(Event::Key(key));
        // The cases have no names, so the place in the table is worked out from the address. This
        // needs c to be a reference into the array, not a copy.
        const int index = static_cast<int>(&c - cases);
        EXPECT_EQ(f.app->ExecView(*dialog), c.result) << "case " << index;
        EXPECT_EQ(line->Data(), c.typed) << "case " << index;
    }
}

TEST_F(DialogFixture, TabWalksTheControlsAndALabelFocusesItsControl) {
    // The Esc only ends the run. The focus inside the dialog has to outlast it, as it is read
    // afterwards.
    events.Keys({keys::kTab, keys::kEsc});
    RunDialog();
    EXPECT_TRUE(second->State(sf::kFocused));
    // The second line still has the focus from the Tab. Without this step the check of the label
    // would pass even if Alt-N did nothing.
    first->Select();
    events.Keys({keys::AltCode('N'), keys::kEsc});
    RunDialog();
    EXPECT_TRUE(second->State(sf::kFocused));
    app->Redraw();
    // The label stands at 2, 4 in the dialog, hence at screen column 12 and row 7. Its text begins
    // after one blank, so the N is at column 13.
    EXPECT_EQ(Row(7, 12, 7), " Name  ");
    EXPECT_EQ(screen.Cell(13, 7).attr, MakeAttr(kYellow, kLightGray));  // the shortcut N
    EXPECT_EQ(screen.Cell(14, 7).attr,
              MakeAttr(kWhite, kLightGray));  // lit: its control has the focus
}

TEST_F(DialogFixture, ButtonsShowTheirShadowAndDefault) {
    app->Redraw();
    // The button's rectangle is 10 columns by 2 rows, shadow included: the face takes 9 columns of
    // the first row, and the shadow the tenth column and the second row from its second column on.
    EXPECT_EQ(Row(10, 40, 10), cp437::FromUtf8("   Ok    ▄"));
    EXPECT_EQ(Row(11, 40, 10), cp437::FromUtf8(" ▀▀▀▀▀▀▀▀▀"));
    // Column 43 is the shortcut O, 45 a blank of the face, 49 the shadow on the dialog's own
    // background.
    EXPECT_EQ(screen.Cell(43, 10).attr, MakeAttr(kYellow, kGreen));
    EXPECT_EQ(screen.Cell(45, 10).attr, MakeAttr(kLightCyan, kGreen));
    EXPECT_EQ(screen.Cell(49, 10).attr, MakeAttr(kBlack, kLightGray));
}

TEST(StaticText, BreaksCentresAndWraps) {
    struct Case {
        std::string text;
        int width;
        std::vector<TextLine> lines;
    };
    // A \x03 centres its line up to the next \r, with all the pieces it wraps into; the line after
    // the \r starts uncentred. Lines break at a blank, which is dropped, and a word longer than
    // the width is cut: ten letters at width 4 give 4, 4 and 2. An empty text still gives one
    // empty line.
    const Case cases[] = {
        {"abc", 10, {{"abc", false}}},
        {"\x03"
         "abc",
         10,
         {{"abc", true}}},
        {"one\rtwo", 10, {{"one", false}, {"two", false}}},
        {"\x03one\rtwo", 10, {{"one", true}, {"two", false}}},
        {"one\r\rtwo", 10, {{"one", false}, {"", false}, {"two", false}}},
        {"aaa bbb ccc", 7, {{"aaa bbb", false}, {"ccc", false}}},
        {"\x03"
         "aaa bbb ccc",
         5,
         {{"aaa", true}, {"bbb", true}, {"ccc", true}}},
        {"abcdefghij", 4, {{"abcd", false}, {"efgh", false}, {"ij", false}}},
        {"", 4, {{"", false}}},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapText(c.text, c.width), c.lines) << c.text;

    UiFixture f;
    Application& app = f.Start();
    auto dialog = std::make_unique<Dialog>(Rect{0, 0, 20, 6}, "");
    // The literal is split after \x03 because a and b are hex digits and would be read into the
    // escape.
    dialog->Insert(std::make_unique<StaticText>(Rect{2, 2, 12, 4},
                                                "\x03"
                                                "ab\rcd"));
    app.Desktop().Insert(std::move(dialog));
    app.Redraw();
    // The text is 10 columns wide, so the 8 blanks beside "ab" are split into 4 and 4, while the
    // uncentred "cd" starts at the left edge.
    EXPECT_EQ(f.Row(3, 2, 10), "    ab    ");
    EXPECT_EQ(f.Row(4, 2, 10), "cd        ");
}

}  // namespace
}  // namespace ui
