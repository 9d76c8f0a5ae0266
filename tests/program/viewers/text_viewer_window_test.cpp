/*
 * Shows the report and help windows on a simulated 80 x 25 screen and compares the drawn cells
 * with the lines expected there. The fixture starts the application, a test fills a line table and
 * opens a window on it, and Run feeds events through the application before the screen is read
 * again. Windows read their table while drawing, yet keep the scroll range they were built with,
 * so tables are filled before the window is opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "program/viewers/help_window.h"
#include "program/viewers/report_window.h"
#include "program/viewers/zoomed_window.h"
#include "support/screen_text.h"
#include "support/ui_fixture.h"

namespace program {
namespace {

using ui::MakeAttr;
namespace keys = ui::keys;

constexpr ui::Attr kText = MakeAttr(ui::kYellow, ui::kBlue);

// A row of the window's inside.
std::string Inner(std::string text) {
    return testing_support::Padded(std::move(text), 78);
}

// The frame's character (UTF-8) n times, in code page 437.
std::string Line(const char* utf8, int n) {
    return cp437::FromUtf8(testing_support::Repeat(utf8, n));
}

void Fill(LineTable& table, int n, const std::string& prefix = "Zeile ") {
    // Frees the table first, so a second call replaces the lines instead of adding to them.
    table.Free();
    for (int i = 1; i <= n; ++i) table.Append(prefix + std::to_string(i));
}

// A zoomed viewer on the desktop of an 80 x 25 screen: the inside is screen rows 2 to 22,
// columns 1 to 78; the vertical bar column 79, the horizontal bar row 23.
struct Viewers : testing_support::UiFixture, ::testing::Test {
    // Must be declared before the two tables: they are built on it and must be destroyed before
    // it.
    os::HeapBudget heap;
    ReportLineTable report{heap};
    HelpLineTable help{heap};

    void SetUp() override { Start(); }
    template <class W>
    W* Open(std::unique_ptr<W> window) {
        W* shown = InsertZoomed(*app, std::move(window));
        app->Redraw();
        return shown;
    }
    ReportWindow* OpenReport(int number = 1) {
        return Open(std::make_unique<ReportWindow>(app->Extent(), "AUSGABE", number, report));
    }
    // The 21 rows of the inside.
    std::vector<std::string> Inside() const {
        std::vector<std::string> rows;
        for (int y = 2; y <= 22; ++y) rows.push_back(Row(y, 1, 78));
        return rows;
    }
    std::vector<std::string> Expected(int first, int last, int total) const {
        std::vector<std::string> rows;
        for (int n = first; n <= last; ++n)
            rows.push_back(Inner(n <= total ? "Zeile " + std::to_string(n) : ""));
        return rows;
    }
    // Queues all events before running, so the screen shows the state after the last one.
    void Run(std::initializer_list<ui::Event> script) {
        for (const ui::Event& e : script) events.Add(e);
        RunScript();
    }
};

// Only the title shortens the number: 1000 appears as its first three digits while Number() still
// returns 1000.
TEST_F(Viewers, ReportWindowTitleIsItsNumberAndTheTitleText) {
    const struct {
        int number;
        const char* title;
    } cases[] = {{1, "1. AUSGABE"},
                 {12, "12. AUSGABE"},
                 {999, "999. AUSGABE"},
                 {1000, "100. AUSGABE"}};  // the number in at most three digits
    for (const auto& c : cases) {
        ReportWindow window({0, 0, 80, 25}, "AUSGABE", c.number, report);
        EXPECT_EQ(window.Title(), c.title);
        EXPECT_EQ(window.Number(), c.number);
    }
}

TEST_F(Viewers, ZoomedReportWindowShowsItsLinesFrameAndBars) {
    for (int i = 1; i <= 30; ++i) report.Append(i == 2 ? "" : "Zeile " + std::to_string(i));
    ReportWindow* window = OpenReport();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Bounds(), (ui::Rect{0, 0, 80, 23}));
    // The pieces add up to the screen width: 5 + 29 + 12 + 27 + 1 + 6 = 80. A title of another
    // length shifts the counts of line characters on both sides.
    EXPECT_EQ(Row(1), cp437::FromUtf8("╔═[■]") + Line("═", 29) + " 1. AUSGABE " + Line("═", 27) +
                          "1" + cp437::FromUtf8("═[↕]═╗"));
    std::vector<std::string> expected = Expected(1, 21, 30);
    expected[1] = Inner("");  // an empty line is an empty row
    EXPECT_EQ(Inside(), expected);
    for (int y = 2; y <= 22; ++y)
        for (int x : {1, 7, 78}) EXPECT_EQ(screen.Cell(x, y).attr, kText) << x << "," << y;
    EXPECT_EQ(Row(2, 79, 1), "\x1E");   // ▲
    EXPECT_EQ(Row(3, 79, 1), "\xFE");   // the thumb at the top
    EXPECT_EQ(Row(22, 79, 1), "\x1F");  // ▼
    // The thumb stands next to the left arrow, since the report is not scrolled sideways: 4 + 73 +
    // 3 = 80.
    EXPECT_EQ(Row(23), cp437::FromUtf8("╚═◄■") + Line("▒", 73) + cp437::FromUtf8("►─┘"));
}

TEST_F(Viewers, KeysWheelAndScrollBarClicksScrollTheReport) {
    Fill(report, 100);
    OpenReport();
    // The steps build on each other, and first is the top line after each one. A page moves 20 of
    // the 21 visible rows, so one row stays in view (2 to 22), and a wheel notch moves 3 (21 to 27
    // in two). With 100 lines the last possible top line is 100 - 21 + 1 = 80.
    const struct {
        std::vector<ui::Event> script;
        int first;
    } steps[] = {
        {{ui::Event::Key(keys::kDown)}, 2},
        {{ui::Event::Key(keys::kPgDn)}, 22},
        {{ui::Event::Key(keys::kUp)}, 21},
        {{ui::Event::Wheel({40, 10}, 1), ui::Event::Wheel({40, 10}, 1)}, 27},
        {{ui::Event::Wheel({40, 10}, -1)}, 24},
        {{ui::Event::Mouse(ui::EventType::kMouseDown, {79, 22}),
          ui::Event::Mouse(ui::EventType::kMouseUp, {79, 22})},
         25},  // the down arrow
        {{ui::Event::Mouse(ui::EventType::kMouseDown, {79, 20}),
          ui::Event::Mouse(ui::EventType::kMouseUp, {79, 20})},
         45},  // the track below the thumb: a page
        {{ui::Event::Key(keys::kCtrlPgDn)}, 80},
        {{ui::Event::Key(keys::kPgDn)}, 80},  // the last row of the report is the bottom one
        {{ui::Event::Key(keys::kEnd), ui::Event::Key(keys::kRight)}, 80},  // 78 columns: no range
        {{ui::Event::Key(keys::kCtrlPgUp)}, 1},
    };
    // One window serves all steps, so inserting or reordering a step changes the expected top line
    // of those after it.
    for (const auto& step : steps) {
        for (const ui::Event& e : step.script) events.Add(e);
        RunScript();
        EXPECT_EQ(Inside(), Expected(step.first, step.first + 20, 100)) << step.first;
    }
}

TEST_F(Viewers, AReportWindowLeftOpenShowsTheReloadedLinesInItsOldRange) {
    Fill(report, 30);
    ReportWindow* window = OpenReport();
    Run({ui::Event::Key(keys::kCtrlPgDn)});
    EXPECT_EQ(Inside(), Expected(10, 30, 30));

    report.Free();  // the run command releases the report before the engine runs
    // Redrawn while the table is empty, since an open window may be painted between the release
    // and the reload.
    app->Redraw();
    EXPECT_EQ(Inside(), std::vector<std::string>(21, Inner("")));

    Fill(report, 12);
    Run({ui::Event::Key(keys::kCtrlPgUp)});
    EXPECT_EQ(Inside(), Expected(1, 21, 12));  // blank rows beyond the new lines
    Run({ui::Event::Key(keys::kCtrlPgDn)});
    EXPECT_EQ(window->Interior().Delta().y, 9);  // the range it was built with
    EXPECT_EQ(Inside(), Expected(10, 30, 12));
}

TEST_F(Viewers, AnEmptyReportHasNoScrollRange) {
    ReportWindow* window = OpenReport();
    Run({ui::Event::Key(keys::kDown), ui::Event::Key(keys::kPgDn), ui::Event::Key(keys::kRight)});
    EXPECT_EQ(window->Interior().Delta(), (ui::Point{0, 0}));
    EXPECT_EQ(Inside(), std::vector<std::string>(21, Inner("")));
}

TEST_F(Viewers, HelpWindowScrollsAcrossItsLongestLine) {
    std::string wide;
    // Repeating letters make a sideways shift visible, because neighbouring columns always differ.
    for (int i = 0; i < 120; ++i) wide.push_back(static_cast<char>('A' + i % 26));
    help.Append("kurz");
    help.Append(wide);
    // Set by hand because the lines do not come through LoadHelpLines. The window takes its
    // sideways range from this value.
    help.longestWidth = 120;
    HelpWindow* window = Open(std::make_unique<HelpWindow>(app->Extent(), help));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Number(), ui::Window::kNoNumber);
    // Without a window number no digit stands before the zoom icon: 5 + 31 + 7 + 31 + 6 = 80.
    EXPECT_EQ(Row(1), cp437::FromUtf8("╔═[■]") + Line("═", 31) + " HILFE " + Line("═", 31) +
                          cp437::FromUtf8("═[↕]═╗"));
    EXPECT_EQ(Row(3, 1, 78), wide.substr(0, 78));

    Run({ui::Event::Key(keys::kEnd)});
    // 120 - 78 = 42, the shift at which the last column of the longest line reaches the right
    // edge. The four letters of "kurz" are then out of view.
    EXPECT_EQ(window->Interior().Delta().x, 42);
    EXPECT_EQ(Row(2, 1, 78), Inner(""));
    EXPECT_EQ(Row(3, 1, 78), wide.substr(42));
    Run({ui::Event::Key(keys::kLeft), ui::Event::Wheel({40, 23}, -1)});  // wheel over the bar
    // Left moves one column and the wheel over the horizontal bar three: 42 - 1 - 3 = 38.
    EXPECT_EQ(Row(3, 1, 78), wide.substr(38, 78));
    Run({ui::Event::Key(keys::kHome)});
    EXPECT_EQ(Row(2, 1, 78), Inner("kurz"));
}

}  // namespace
}  // namespace program
