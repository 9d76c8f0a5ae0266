#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "platform/os/cp437.h"
#include "platform/ui/core/commands.h"
#include "program/dialogs/progress_window.h"
#include "support/screen_text.h"
#include "support/shell_fixture.h"

namespace program {
namespace {

using testing_support::Repeat;
using testing_support::ShellFixture;

// Three colours on light gray tell the parts apart: black for plain text, white for the frame and
// the keys that cancel, light green for the frame's icons, the wait notice and the page headline.
constexpr ui::Attr kPassive = ui::MakeAttr(ui::kBlack, ui::kLightGray);
constexpr ui::Attr kActive = ui::MakeAttr(ui::kWhite, ui::kLightGray);
constexpr ui::Attr kIcons = ui::MakeAttr(ui::kLightGreen, ui::kLightGray);

// The expected cells of the 44 columns wide, focused progress window.
struct Picture {
    std::vector<std::string> chars;
    std::vector<std::vector<ui::Attr>> attrs;

    explicit Picture(int height) {
        Set(0, "╔═[■]" + Repeat("═", 11) + " AUSFÜHRUNG " + Repeat("═", 11) + "[↑]═╗", kActive);
        for (int y = 1; y < height - 1; ++y) Set(y, "║" + std::string(42, ' ') + "║", kActive);
        Set(height - 1, "╚" + Repeat("═", 41) + "─┘", kActive);
        // Has to follow the loop above, which colours whole rows with both frame columns; this
        // takes columns 1 to 42 back to the plain colour.
        for (int y = 1; y < height - 1; ++y)
            std::fill(attrs[y].begin() + 1, attrs[y].end() - 1, kPassive);
        // Columns 3 and 40 are the symbols inside [■] and [↑], whose brackets keep the frame's
        // colour; the last two cells of the bottom row are the corner ─┘.
        attrs[0][3] = attrs[0][40] = kIcons;
        attrs[height - 1][42] = attrs[height - 1][43] = kIcons;
    }
    // Replaces a whole row, adding rows up to y when needed, so it has to come before any Put on
    // that row.
    void Set(int y, const std::string& utf8, ui::Attr attr) {
        if (static_cast<int>(chars.size()) <= y) chars.resize(y + 1), attrs.resize(y + 1);
        chars[y] = cp437::FromUtf8(utf8);
        attrs[y].assign(chars[y].size(), attr);
    }
    // The text is converted first, so that its size counts cells: "Kürzung :" has ten bytes in
    // UTF-8 but nine in code page 437. An empty text changes nothing. The text has to end within
    // the row.
    void Put(int x, int y, const std::string& utf8, ui::Attr attr) {
        std::string text = cp437::FromUtf8(utf8);
        chars[y].replace(x, text.size(), text);
        std::fill(attrs[y].begin() + x, attrs[y].begin() + x + text.size(), attr);
    }
};

void ExpectWindowAt(const ui::MemoryScreen& screen, ui::Point topLeft, const Picture& expected) {
    for (int y = 0; y < static_cast<int>(expected.chars.size()); ++y) {
        ASSERT_EQ(expected.chars[y].size(), 44u) << y;
        EXPECT_EQ(screen.Text(topLeft.y + y, topLeft.x, 44), expected.chars[y]) << "row " << y;
        for (int x = 0; x < 44; ++x)
            EXPECT_EQ(screen.Cell(topLeft.x + x, topLeft.y + y).attr, expected.attrs[y][x])
                << "row " << y << " column " << x;
    }
}

struct ProgressFixture : ShellFixture, ::testing::Test {
    void SetUp() override {
        Start();
        const char* coverage[] = {"1 2", "10 ", " 0 ", "102", "  2", "1  ", " 02",
                                  "102", " 0 ", "1 2", "10 ", " 0 ", "  2"};
        for (int m = 0; m < 13; ++m)
            state.system.coverage[m] = {coverage[m][0], coverage[m][1], coverage[m][2]};
    }
    // first is the row above match 1, because i starts at 1: a first of 1 puts that match in row
    // 2. The number is padded to two places, so the coverage begins in column 10 for one digit or
    // two.
    void AddMatches(Picture& picture, int n, int first) {
        for (int i = 1; i <= n; ++i) {
            char number[16];
            std::snprintf(number, sizeof number, "%2d. ", i);
            picture.Put(6, first + i, number + state.system.MatchCoverageText(i), kPassive);
        }
    }
};

// Nine matches give thirteen rows, eleven fifteen and thirteen seventeen; the texts stand
// around the window's middle row, the method by the name the user knows it by.
TEST_F(ProgressFixture, AReductionShowsTheSystemAndTheMethod) {
    struct Case {
        std::uint16_t matches;
        engine::ReductionMethod method;
        const char* methodName;
        ui::Rect bounds;
        int middle;
    };
    using enum engine::ReductionMethod;
    const Case cases[] = {
        {9, kMinus2, "MINUS2-Verfahren", {17, 5, 61, 18}, 6},
        {13, kBasicTip, "Grundtipsysteme", {17, 3, 61, 20}, 8},
        {11, kMinus1Fast, "MINUS1 Schnellverfahren", {17, 4, 61, 19}, 7},
        {11, kMinus1Maximum, "MINUS1 Maximalverfahren", {17, 4, 61, 19}, 7},
        {11, kMinus2, "MINUS2-Verfahren", {17, 4, 61, 19}, 7},
        {11, kPermutation, "Permutationssysteme", {17, 4, 61, 19}, 7},
        {11, kBasicTip, "Grundtipsysteme", {17, 4, 61, 19}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.matches) + " " + c.methodName);
        state.system.matchCount = c.matches;
        state.system.method = c.method;
        ProgressWindow* window =
            OpenProgressWindow(app->CommandContext(), ProgressLayout::kReduction);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window, app->Desktop().Current());
        EXPECT_EQ(window->Bounds(), c.bounds);
        Picture picture(c.bounds.Height());
        AddMatches(picture, c.matches, 1);  // from row 2
        picture.Put(18, c.middle - 4, "Kürzung :", kPassive);
        picture.Put(18, c.middle - 3, c.methodName, kPassive);
        picture.Put(20, c.middle, "Bitte warten !", kIcons);
        picture.Put(18, c.middle + 3, "<ESC-Taste für Abbruch>", kActive);
        // The window's bounds count from the desktop, which begins one row below the top of the
        // screen.
        ExpectWindowAt(screen, {c.bounds.a.x, c.bounds.a.y + 1}, picture);
        // OpenProgressWindow returns with the window still open, so each case closes its own; the
        // pointer must not be used after this.
        ui::Event close = ui::Event::Command(ui::cm::kClose);
        app->Desktop().HandleEvent(close);
    }
}

// A terminal resized while the engine works: the window stands in the middle of the new
// screen, as it would have opened there, and is drawn there whole.
TEST_F(ProgressFixture, ANewScreenSizeCentresTheWindowAgain) {
    state.system.matchCount = 11;
    ProgressWindow* window = OpenProgressWindow(app->CommandContext(), ProgressLayout::kReduction);
    ASSERT_NE(window, nullptr);
    app->Resize({120, 40});
    EXPECT_EQ(window->Bounds(), (ui::Rect{37, 11, 81, 26}));
    app->Resize({80, 25});
    EXPECT_EQ(window->Bounds(), (ui::Rect{17, 4, 61, 19}));
    Picture picture(15);
    AddMatches(picture, 11, 1);
    picture.Put(18, 3, "Kürzung :", kPassive);
    picture.Put(18, 4, "MINUS1 Schnellverfahren", kPassive);
    picture.Put(20, 7, "Bitte warten !", kIcons);
    picture.Put(18, 10, "<ESC-Taste für Abbruch>", kActive);
    ExpectWindowAt(screen, {17, 5}, picture);
}

TEST_F(ProgressFixture, WithoutDetailsOnlyAskToWait) {
    // Thirteen matches would make the other layout seventeen rows high; here the window keeps to
    // seven and lists none.
    state.system.matchCount = 13;
    ProgressWindow* window = OpenProgressWindow(app->CommandContext(), ProgressLayout::kWaitOnly);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Bounds(), (ui::Rect{17, 8, 61, 15}));
    Picture picture(7);
    picture.Put(16, 3, "Bitte warten !", kIcons);
    ExpectWindowAt(screen, {17, 9}, picture);

    ui::Event close = ui::Event::Command(ui::cm::kClose);  // what the caller sends afterwards
    app->Desktop().HandleEvent(close);
    EXPECT_EQ(Windows(), 1);
    EXPECT_EQ(app->Desktop().Current()->Bounds(), (ui::Rect{0, 0, 80, 23}));
}

// The printout waits for a key at a page break: the window says which page comes next and
// which keys go on, go on without another wait or end it, drawn at once, since the event loop
// stands while the engine works; going on brings back "Bitte warten !".
TEST_F(ProgressFixture, APageBreakShowsTheNextPageAndTheKeysUntilThePrintoutGoesOn) {
    struct Case {
        int page;
        const char* headline;
        int column;  // of the headline; the key lines stay where they are
    };
    const Case cases[] = {
        {2, "Druckpause vor Seite 2", 12},
        {3, "Druckpause vor Seite 3", 12},
        {12, "Druckpause vor Seite 12", 11},
        {1457, "Druckpause vor Seite 1457", 10},
    };
    state.system.matchCount = 13;
    ProgressWindow* window = OpenProgressWindow(app->CommandContext(), ProgressLayout::kWaitOnly);
    ASSERT_NE(window, nullptr);
    Picture waiting(7);
    waiting.Put(16, 3, "Bitte warten !", kIcons);
    ExpectWindowAt(screen, {17, 9}, waiting);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        window->WaitingForPage(c.page);
        Picture pageBreak(7);
        pageBreak.Put(c.column, 2, c.headline, kIcons);
        pageBreak.Put(9, 3, "Weiter mit beliebiger Taste", kPassive);
        pageBreak.Put(12, 4, "Abbruch mit A oder ESC", kActive);
        pageBreak.Put(13, 5, "Rest ohne Halt mit R", kPassive);
        ExpectWindowAt(screen, {17, 9}, pageBreak);

        window->GoingOn();
        ExpectWindowAt(screen, {17, 9}, waiting);
    }
}

// The maximum method's search shows in the free rows beside the system: the size it tries,
// the sizes ruled out below it (none at the first size), the smallest covering found so far
// (once there is one) and the time so far, redrawn at once; the rest of the window stays.
TEST_F(ProgressFixture, TheMaximumSearchShowsItsSizesAndTime) {
    struct Case {
        engine::SearchState state;
        const char* trying;
        const char* tooSmall;  // empty: the row stays blank
        const char* time;
        const char* best = "";  // empty: the row stays blank
    };
    using std::chrono::seconds;
    const Case cases[] = {
        {{23, 23, seconds(0)}, "Versuch  : 23 Reihen", "", "Laufzeit : 0:00:00"},
        {{24, 23, seconds(59)}, "Versuch  : 24 Reihen", "Zu klein : 23", "Laufzeit : 0:00:59"},
        {{27, 23, seconds(3725)},
         "Versuch  : 27 Reihen",
         "Zu klein : 23 - 26",
         "Laufzeit : 1:02:05"},
        {{25, 23, seconds(9), 27},
         "Versuch  : 25 Reihen",
         "Zu klein : 23 - 24",
         "Laufzeit : 0:00:09",
         "Beste    : 27 Reihen"},
        {{6000, 5958, seconds(360000)},
         "Versuch  : 6000 Reihen",
         "Zu klein : 5958 - 5999",
         "Laufzeit : 100:00:00"},
    };
    for (std::uint16_t matches : {std::uint16_t{9}, std::uint16_t{13}}) {
        state.system.matchCount = matches;
        state.system.method = engine::ReductionMethod::kMinus1Maximum;
        ProgressWindow* window =
            OpenProgressWindow(app->CommandContext(), ProgressLayout::kReduction);
        ASSERT_NE(window, nullptr);
        const ui::Rect bounds = window->Bounds();
        const int middle = bounds.Height() / 2;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(matches) + " matches, " + c.trying);
            window->ShowSearch(c.state);
            Picture picture(bounds.Height());
            AddMatches(picture, matches, (bounds.Height() - matches) / 2 - 1);
            picture.Put(18, middle - 4, "Kürzung :", kPassive);
            picture.Put(18, middle - 3, "MINUS1 Maximalverfahren", kPassive);
            picture.Put(18, middle - 2, c.best, kPassive);
            picture.Put(18, middle - 1, c.trying, kPassive);
            picture.Put(20, middle, "Bitte warten !", kIcons);
            picture.Put(18, middle + 1, c.tooSmall, kPassive);
            picture.Put(18, middle + 2, c.time, kPassive);
            picture.Put(18, middle + 3, "<ESC-Taste für Abbruch>", kActive);
            ExpectWindowAt(screen, {bounds.a.x, bounds.a.y + 1}, picture);
        }
        ui::Event close = ui::Event::Command(ui::cm::kClose);
        app->Desktop().HandleEvent(close);
    }
}

TEST_F(ProgressFixture, NoWindowWhenTheMemoryBudgetRefusesIt) {
    const std::vector<std::string> before = [&] {
        std::vector<std::string> rows;
        for (int y = 0; y < 25; ++y) rows.push_back(Row(y));
        return rows;
    }();
    // Uses up the whole budget, so that nothing is left for the window. The rows were copied
    // before this and must be found unchanged: a refused window leaves no trace on the screen.
    ASSERT_TRUE(state.heap.Charge(state.heap.FreeTotal()));
    EXPECT_EQ(OpenProgressWindow(app->CommandContext(), ProgressLayout::kReduction), nullptr);
    EXPECT_EQ(Windows(), 1);
    for (int y = 0; y < 25; ++y) EXPECT_EQ(Row(y), before[y]) << "row " << y;
}

}  // namespace
}  // namespace program
