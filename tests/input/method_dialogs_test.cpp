#include <gtest/gtest.h>

#include <cstdio>

#include "input/basic_tip_class_dialog.h"
#include "input/maximum_method_warning.h"
#include "input/permutation_dialog.h"
#include "input/permutation_input.h"
#include "input/select_method_dialog.h"
#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "support/dialog_picture.h"

namespace input {
namespace {

using testing_support::DialogFixture;
using testing_support::DialogPicture;
using testing_support::ExpectPicture;
namespace keys = ui::keys;

// Top-left corners on the screen (the desktop starts in row 1).
constexpr ui::Point kSelectionCorner = {7, 4};    // "AUSWAHL", "GRUNDTIPKLASSEN": 64 x 17
constexpr ui::Point kWarningCorner = {5, 6};      // "WARNUNG": 68 x 13
constexpr ui::Point kPermutationCorner = {9, 3};  // "PERMUTATIONSTIPBILD": 60 x 18

// In the order of the radio group, whose entries count from 0: MINUS2 is entry 2.
const std::vector<std::string> kMethods = {"Kürzung MINUS1, Schnellverfahren",
                                           "Kürzung MINUS1, Maximalverfahren", "Kürzung MINUS2",
                                           "Permutationssysteme", "Grundtipsysteme"};
// Seven of these have more than one outcome, all of them among the first eleven: 2 x 2 x 3 x 2 x 3
// x 2 x 2 = 288 rows. The last two are fixed, so eleven and thirteen matches give the same row
// count.
const std::initializer_list<const char*> kThirteen = {
    "1 2", "10 ", " 0 ", "102", "  2", "1  ", " 02", "102", " 0 ", "1 2", "10 ", " 0 ", "  2"};

struct MethodDialogs : DialogFixture {
    // A system of n of the thirteen matches above, with its row count as the run command
    // leaves it.
    void System(int n, std::int32_t rows) {
        state.system.matchCount = static_cast<std::uint16_t>(n);
        Cover(kThirteen);
        // Needs the match count and the coverage in place, as it counts over the matches in use.
        state.system.DeriveMultiWayData();
        // The dialogs print this stored number and do not work it out from the matches, so each
        // test has to supply it.
        state.lastResult.fullSystemRowCount = rows;
    }
    // The match list from the given row: ' 1.  1 2' at column 5.
    void AddMatchList(DialogPicture& picture, int firstRow) {
        for (int m = 1; m <= state.system.matchCount; ++m) {
            char line[32];
            std::snprintf(line, sizeof line, "%2d.  %s", m,
                          state.system.MatchCoverageText(m).c_str());
            picture.Text(5, firstRow + m - 1, line);
        }
    }
    // Each of the keys, then a pause to look at the screen; then Esc.
    void StepThrough(const std::vector<std::uint16_t>& codes) {
        // seen gets one entry for each code, taken after the key; the screen at the opening is not
        // among them. The closing Esc makes the dialog return false, which the callers expect.
        WatchPauses();
        for (std::uint16_t code : codes) {
            Keys({code});
            Pause();
        }
        Keys({keys::kEsc});
    }
};

// One size of system for the layout tests. firstRow is the dialog row of match 1 and agrees with 8
// - (matches - 1) / 2.
struct ListCase {
    int matches;
    std::int32_t rows;
    int firstRow;
};
// One, eleven and thirteen matches: the list in row 8, rows 3 to 13, rows 2 to 14.
const ListCase kListCases[] = {{1, 2, 8}, {11, 288, 3}, {13, 288, 2}};

TEST_F(MethodDialogs, SelectionLayoutForOneElevenAndThirteenMatches) {
    for (const ListCase& c : kListCases) {
        seen.clear();
        System(c.matches, c.rows);
        state.system.method = engine::ReductionMethod::kMinus2;
        WatchPauses();
        Pause();
        Keys({keys::kEsc});
        EXPECT_FALSE(SelectMethodDialog(Context()));
        ASSERT_EQ(seen.size(), 1u);
        DialogPicture picture(64, 17, "AUSWAHL");
        AddMatchList(picture, c.firstRow);
        picture.Text(22, 3, "Anzahl der Tipreihen : " + std::to_string(c.rows))
            .Radio(20, 6, kMethods, 2)
            .Button(41, 13, 56, "Abbrechen")
            .Button(21, 13, 36, "Ok")
            .Button(41, 11, 56, "Vergleich");
        ExpectPicture(seen[0].rows, kSelectionCorner, picture);
        EXPECT_EQ(seen[0].focus, (ui::Rect{20, 6, 58, 11})) << c.matches;
    }
}

TEST_F(MethodDialogs, SelectionTabOrderAndChoice) {
    System(11, 288);
    StepThrough({keys::kTab, keys::kTab, keys::kTab, keys::kShiftTab});
    EXPECT_FALSE(SelectMethodDialog(Context()));
    const ui::Rect cancel{41, 13, 56, 15}, ok{21, 13, 36, 15}, compare{41, 11, 56, 13};
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].focus, cancel);
    EXPECT_EQ(seen[1].focus, ok);
    EXPECT_EQ(seen[2].focus, compare);
    EXPECT_EQ(seen[3].focus, ok);

    struct Choice {
        std::vector<std::uint16_t> keys;
        bool accepted;
        engine::ReductionMethod method;
    };
    const Choice choices[] = {
        {{keys::kDown, keys::kEnter}, true, engine::ReductionMethod::kMinus1Maximum},
        {{0x2267 /* g */, keys::kEnter}, true, engine::ReductionMethod::kBasicTip},
        {{keys::AltCode('2'), keys::kEnter}, true, engine::ReductionMethod::kMinus2},
        {{keys::kUp, keys::kEsc}, false, engine::ReductionMethod::kMinus2},
        {{keys::kDown, keys::kTab, keys::kEnter}, false, engine::ReductionMethod::kMinus2},
        {{keys::kDown, keys::kTab, keys::kTab, keys::kEnter},
         true,
         engine::ReductionMethod::kPermutation},
    };
    for (const Choice& c : choices) {
        for (std::uint16_t code : c.keys) Keys({code});
        EXPECT_EQ(SelectMethodDialog(Context()), c.accepted);
        EXPECT_EQ(state.system.method, c.method);
    }
}

// "~V~ergleich" shows the methods compared over "AUSWAHL"; Ok brings "AUSWAHL" back as it
// was, and the player chooses there as before.
TEST_F(MethodDialogs, CompareShowsEveryMethodThenTheChoiceGoesOn) {
    System(4, 12);
    state.system.method = engine::ReductionMethod::kMinus2;
    WatchPauses();
    Keys({keys::AltCode('V')});
    Pause();
    Keys({keys::kEnter});
    Pause();
    Keys({keys::kDown, keys::kEnter});
    EXPECT_TRUE(SelectMethodDialog(Context()));
    EXPECT_EQ(state.system.method, engine::ReductionMethod::kPermutation);
    ASSERT_EQ(seen.size(), 2u);
    const std::vector<std::string> table = {
        "Verfahren                        Reihen      Einsatz  Garantie",
        "Kürzung MINUS1, Schnellverfahren      3     1,50 EUR  Klasse 2",
        "Kürzung MINUS1, Maximalverfahren      3     1,50 EUR  Klasse 2",
        "Kürzung MINUS2                        2     1,00 EUR  Klasse 3",
        "Grundtipsysteme, Klasse 1             5     2,50 EUR  Klasse 3",
        "Grundtipsysteme, Klasse 2            10     5,00 EUR  Klasse 2",
        "Permutationssysteme                   ─            ─  ─",
        "    ohne passende Zahlen im Permutationstipbild",
    };
    // 68 x 15, centred: its title in screen row 5, the lines from column 7 of row 7 on.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string line = cp437::FromUtf8(table[i]) + "  ";
        EXPECT_EQ(seen[0].rows[7 + i].substr(7, line.size()), line);
    }
    EXPECT_NE(seen[0].rows[5].find(" VERGLEICH "), std::string::npos);
    EXPECT_NE(seen[1].rows[4].find(" AUSWAHL "), std::string::npos);
    EXPECT_EQ(seen[1].focus, (ui::Rect{20, 6, 58, 11}));
    EXPECT_EQ(state.lastResult.valid, false);
}

TEST_F(MethodDialogs, WarningSoundsFirstAndEnterMeansNo) {
    WatchPauses();
    Pause();
    Keys({keys::kEnter});
    EXPECT_FALSE(MaximumMethodWarning(Context()));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].tones, 5u);
    // Two tones, the second lower, and then silence: five entries, which are the 5 tones counted
    // at the pause. The sound is therefore over before the first key is read.
    EXPECT_EQ(speaker.log,
              (std::vector<std::string>{"on 1000", "wait 10", "on 500", "wait 10", "off"}));
    DialogPicture picture(68, 13, "WARNUNG");
    picture.Centred(2, 66, 2, "Das MAXIMALVERFAHREN ist mit höchster Vorsicht zu betrachten.")
        .Centred(2, 66, 3, "Da es ein recht aufwändiges Rechenverfahren ist, könnte")
        .Centred(2, 66, 4, "es unter Umständen sehr viel Zeit in Anspruch nehmen.")
        .Centred(2, 66, 7, "Möchten Sie trotzdem fortfahren ?")
        .Button(14, 9, 29, "JA")
        .Button(37, 9, 52, "Nein");
    ExpectPicture(seen[0].rows, kWarningCorner, picture);
    EXPECT_EQ(seen[0].focus, (ui::Rect{37, 9, 52, 11}));
    // The text has 61 characters for 64 columns. Of the 3 left over, the smaller part goes to the
    // left, which puts one blank before "Das".
    EXPECT_EQ(seen[0].rows[kWarningCorner.y + 2].substr(kWarningCorner.x + 2, 4), " Das");

    // The focus starts on Nein, so one Tab reaches JA and a second returns to Nein. Esc means no
    // even with the focus on JA.
    const struct {
        std::vector<std::uint16_t> keys;
        bool yes;
    } answers[] = {
        {{keys::kTab, keys::kEnter}, true},
        {{keys::AltCode('J')}, true},
        {{keys::kTab, keys::kTab, keys::kEnter}, false},
        {{keys::AltCode('N')}, false},
        {{keys::kTab, keys::kEsc}, false},
    };
    for (const auto& answer : answers) {
        for (std::uint16_t code : answer.keys) Keys({code});
        EXPECT_EQ(MaximumMethodWarning(Context()), answer.yes);
    }
}

// The part of the dialog that is the same for every system, with the three fields filled in.
// Callers add the match list and the row count themselves.
DialogPicture PermutationPicture(const std::array<std::string, 3>& texts) {
    DialogPicture picture(60, 18, "PERMUTATIONSTIPBILD");
    picture.Centred(20, 56, 6, "Das Tipbild bezieht sich nur")
        .Centred(20, 56, 7, "auf die Mehrwege.")
        .Inset(27, 9, "Heimsiege")
        .Inset(43, 9, texts[0])
        .Inset(27, 10, "Unentschieden")
        .Inset(43, 10, texts[1])
        .Inset(27, 11, "Auswärtssiege")
        .Inset(43, 11, texts[2])
        .Button(41, 14, 56, "Abbrechen")
        .Button(21, 14, 36, "Ok");
    return picture;
}

TEST_F(MethodDialogs, PermutationLayoutForOneElevenAndThirteenMatches) {
    for (const ListCase& c : kListCases) {
        seen.clear();
        System(c.matches, c.rows);
        WatchPauses();
        Pause();
        Keys({keys::kEsc});
        EXPECT_FALSE(PermutationDialog(Context()));
        ASSERT_EQ(seen.size(), 1u);
        DialogPicture picture = PermutationPicture({"", "", ""});
        AddMatchList(picture, c.firstRow);
        picture.Text(24, 3, "Anzahl der Tipreihen : " + std::to_string(c.rows));
        ExpectPicture(seen[0].rows, kPermutationCorner, picture);
        EXPECT_EQ(seen[0].focus, (ui::Rect{43, 9, 47, 10})) << c.matches;
    }
}

TEST_F(MethodDialogs, PermutationTabOrderAndLabels) {
    System(11, 288);
    StepThrough({keys::kTab, keys::kTab, keys::kTab, keys::kTab, keys::kTab, keys::kShiftTab,
                 keys::AltCode('A'), keys::AltCode('U'), keys::AltCode('H')});
    EXPECT_FALSE(PermutationDialog(Context()));
    const ui::Rect home{43, 9, 47, 10}, draws{43, 10, 47, 11}, away{43, 11, 47, 12},
        cancel{41, 14, 56, 16}, ok{21, 14, 36, 16};
    // Five Tabs go round the ring back to the home field, and Shift-Tab steps back from there to
    // Ok. The label letters then jump straight to their fields; Alt-A belongs to Auswärtssiege and
    // not to Abbrechen.
    const std::vector<ui::Rect> expected = {draws, away, cancel, ok, home, ok, away, draws, home};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(seen[i].focus, expected[i]) << i;
}

TEST(ValidatePermutationInput, ChecksTheTargetsAgainstTheMultiWayMatches) {
    // Multi-way matches '1 2', '10 ', '102', ' 02' and one fixed match: four multi-way
    // matches, three of them can end in a home win, three in a draw, three in an away win.
    program::EditedSystem system;
    system.matchCount = 5;
    const char* coverage[] = {"1 2", "10 ", "  2", "102", " 02"};
    for (int m = 0; m < 5; ++m)
        system.coverage[m] = {coverage[m][0], coverage[m][1], coverage[m][2]};
    system.DeriveMultiWayData();
    ASSERT_EQ(system.multiWayCount, 4);
    ASSERT_EQ(system.multiWayOutcomeCounts, (std::array<std::uint16_t, 3>{3, 3, 3}));

    struct Case {
        PermutationTexts typed;
        bool valid;
        // A field that is wrong by itself comes back as "-", whereas fields that only fail to fit
        // together keep their text.
        PermutationTexts shown;  // after an invalid verdict
        // What was read, stored whatever the verdict: an empty field as -1, a text that is not a
        // number as 0.
        engine::PermutationCounts counts;
    };
    // A target may be at most the 3 matches that can end that way, and three given targets must
    // add up to the 4 multi-way matches. An open one has to take the rest: with "", 1, 1 the home
    // wins must be 2, which fits, but with 0, 0, "" the away wins would have to be 4. At least one
    // target must be asked for, and 0 counts as asked. A negative number leaves a target open just
    // as an empty field does.
    const Case cases[] = {
        {{"2", "1", "1"}, true, {}, {2, 1, 1}},
        {{"3", "1", "0"}, true, {}, {3, 1, 0}},
        {{"2", "2", "1"}, false, {"2", "2", "1"}, {2, 2, 1}},  // five of four
        {{"1", "1", "1"}, false, {"1", "1", "1"}, {1, 1, 1}},  // three of four
        {{"", "1", "1"}, true, {}, {-1, 1, 1}},  // three home-capable for the other two
        {{"0", "0", ""}, false, {"0", "0", ""}, {0, 0, -1}},  // four away wins, three possible
        {{"1", "1", ""}, true, {}, {1, 1, -1}},
        {{"4", "", ""}, false, {"-", "", ""}, {4, -1, -1}},  // only three can be home wins
        {{"", "", ""}, false, {"", "", ""}, {-1, -1, -1}},   // nothing asked for
        {{"", "", "0"}, true, {}, {-1, -1, 0}},
        {{" ", " 2", "  "}, true, {}, {-1, 2, -1}},  // blanks are empty, a leading blank skipped
        {{"x", "1 ", "1"}, false, {"-", "-", "1"}, {0, 0, 1}},  // not numbers
        {{"1", "-", "9"}, false, {"1", "-", "-"}, {1, 0, 9}},
        {{"$2", "+1", ""}, false, {"-", "+1", ""}, {0, 1, -1}},  // decimal digits only
        {{"-5", "2", "2"}, true, {}, {-5, 2, 2}},                // any negative number is "any"
        {{"", "", "-1"}, false, {"", "", "-1"}, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        PermutationTexts texts = c.typed;
        // A value no case expects, so counts that were not written would show.
        system.permutationCounts = {7, 7, 7};
        EXPECT_EQ(ValidatePermutationInput(system, texts), c.valid)
            << c.typed[0] << "|" << c.typed[1] << "|" << c.typed[2];
        // The valid cases leave shown empty, and their texts are not compared.
        if (!c.valid) {
            EXPECT_EQ(texts, c.shown) << c.typed[0] << "|" << c.typed[1];
        }
        EXPECT_EQ(system.permutationCounts, c.counts) << c.typed[0] << "|" << c.typed[1];
    }
}

TEST_F(MethodDialogs, PermutationComesBackMarkedUntilValid) {
    System(5, 72);
    // These take the place of the first five of kThirteen, so the multi-way data must be derived
    // again. The row count stays at the stored 72, which need not be the product of these matches.
    Cover({"1 2", "10 ", "  2", "102", " 02"});
    state.system.DeriveMultiWayData();
    WatchPauses();
    Type("4");
    Keys({keys::kTab});
    Type("x");
    Keys({keys::kTab});
    Type("1");
    Keys({keys::kEnter});
    Pause();  // the error box
    Keys({keys::kEnter});
    Pause();  // the picture again
    Keys({keys::AltCode('H')});
    // Typed over the "-" that the first pass put in the field.
    Type("2");
    Keys({keys::kTab});
    Type("1");
    Keys({keys::kEnter});
    EXPECT_TRUE(PermutationDialog(Context()));
    auto picture = [&](const std::array<std::string, 3>& texts) {
        DialogPicture p = PermutationPicture(texts);
        AddMatchList(p, 6);
        p.Text(24, 3, "Anzahl der Tipreihen : 72");
        return p;
    };
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].tones, 5u);
    // 4 is more than the three possible home wins and "x" is not a number, so both are marked. The
    // 1 stands and serves the second pass too, where 2 + 1 + 1 makes the four multi-way matches.
    ExpectPicture(seen[1].rows, kPermutationCorner, picture({"-", "-", "1"}));
    EXPECT_EQ(state.system.permutationCounts, (engine::PermutationCounts{2, 1, 1}));

    // Cancelled after an invalid pass: the counts keep what that pass read; a new opening
    // starts with empty fields.
    Type("4");
    // Ok with 4 home wins is refused, the second Enter closes the error box, and Esc leaves the
    // dialog.
    Keys({keys::kEnter, keys::kEnter, keys::kEsc});
    EXPECT_FALSE(PermutationDialog(Context()));
    // The match dialog keeps the old coverage on a cancel, but these counts are overwritten by the
    // refused pass, so code after a cancel cannot take them for the earlier targets.
    EXPECT_EQ(state.system.permutationCounts, (engine::PermutationCounts{4, -1, -1}));
    seen.clear();
    Pause();
    Keys({keys::kEsc});
    EXPECT_FALSE(PermutationDialog(Context()));
    ASSERT_EQ(seen.size(), 1u);
    ExpectPicture(seen[0].rows, kPermutationCorner, picture({"", "", ""}));
}

// classes is how many classes the dialog offers for this number of multi-way matches: 2 for three,
// 3 for four and 4 for seven. The radio group begins one row below headingRow.
struct ClassCase {
    std::initializer_list<const char*> coverage;
    int multiWay;
    std::int32_t rows;
    int firstRow;
    int headingRow;
    int classes;
};

TEST_F(MethodDialogs, ClassLayoutsByTheNumberOfMultiWayMatches) {
    // The row counts are the products of the ways: 2 x 2 x 3 = 12 and 2 x 2 x 3 x 2 = 24. The
    // second system has eleven matches but only four multi-way ones, so a class count taken from
    // all matches would show.
    const ClassCase cases[] = {
        {{"1 2", "10 ", "102"}, 3, 12, 7, 6, 2},
        {{"1 2", "10 ", " 0 ", "102", "  2", "1  ", " 02", "1  ", " 0 ", "  2", "1  "},
         4,
         24,
         3,
         6,
         3},
        {kThirteen, 7, 288, 2, 5, 4},
    };
    for (const ClassCase& c : cases) {
        seen.clear();
        state.system.matchCount = static_cast<std::uint16_t>(c.coverage.size());
        Cover(c.coverage);
        state.system.DeriveMultiWayData();
        ASSERT_EQ(state.system.multiWayCount, c.multiWay);
        state.lastResult.fullSystemRowCount = c.rows;
        // Class 2 is offered in all three cases, so it stays as stored. It is entry 1 of the
        // group, counted from 0.
        state.system.basicTipClass = 2;
        WatchPauses();
        Pause();
        Keys({keys::kEsc});
        EXPECT_FALSE(BasicTipClassDialog(Context()));
        ASSERT_EQ(seen.size(), 1u);
        DialogPicture picture(64, 17, "GRUNDTIPKLASSEN");
        AddMatchList(picture, c.firstRow);
        std::vector<std::string> entries;
        for (int k = 1; k <= c.classes; ++k) entries.push_back("Klasse " + std::to_string(k));
        picture.Text(22, 3, "Anzahl der Tipreihen : " + std::to_string(c.rows))
            .Text(31, c.headingRow, "Klassenauswahl")
            .Radio(31, c.headingRow + 1, entries, 1)
            .Button(41, 12, 56, "Abbrechen")
            .Button(21, 12, 36, "Ok");
        ExpectPicture(seen[0].rows, kSelectionCorner, picture);
        // The group is as high as the number of classes: with the heading on row 6 and three
        // classes it covers rows 7 to 9.
        EXPECT_EQ(seen[0].focus,
                  (ui::Rect{31, c.headingRow + 1, 45, c.headingRow + 1 + c.classes}));
    }
}

TEST_F(MethodDialogs, ClassClampedToTheOfferedOnesAndChosen) {
    Cover({"1 2", "10 ", "102"});
    state.system.matchCount = 3;
    state.system.DeriveMultiWayData();
    struct Case {
        std::int16_t stored;
        std::vector<std::uint16_t> keys;
        bool accepted;
        std::int16_t after;
    };
    // Three multi-way matches offer classes 1 and 2. A stored class above that becomes 1 and not
    // the nearest one: from 3, a single Down ends on 2. This 1 replaces the stored class even when
    // the dialog is cancelled, whereas a move made with the keys is dropped by Esc.
    const Case cases[] = {
        {4, {keys::kEsc}, false, 1},  // class 4 of three multi-way matches: class 1, kept
        {3, {keys::kDown, keys::kEnter}, true, 2},
        {2, {keys::kEnter}, true, 2},
        {2, {keys::kUp, keys::kEsc}, false, 2},
        {2, {keys::kTab, keys::kTab, keys::kEnter}, true, 2},
        {2, {keys::AltCode('1'), keys::kEnter}, true, 1},
    };
    for (const Case& c : cases) {
        state.system.basicTipClass = c.stored;
        for (std::uint16_t code : c.keys) Keys({code});
        EXPECT_EQ(BasicTipClassDialog(Context()), c.accepted) << c.stored;
        EXPECT_EQ(state.system.basicTipClass, c.after) << c.stored;
    }
    // Seven multi-way matches offer four classes: class 4 stays.
    Cover(kThirteen);
    state.system.matchCount = 13;
    // Without this the dialog would still go by the three multi-way matches of the cases above,
    // and class 4 would fall to 1.
    state.system.DeriveMultiWayData();
    state.system.basicTipClass = 4;
    Keys({keys::kEnter});
    EXPECT_TRUE(BasicTipClassDialog(Context()));
    EXPECT_EQ(state.system.basicTipClass, 4);
}

}  // namespace
}  // namespace input
