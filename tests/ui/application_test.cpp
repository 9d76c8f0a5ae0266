/*
 * Runs applications on a memory screen from scripted events and checks the results, the focus, the
 * budget and the picture. A test puts windows or dialogs on the desktop, fills the queue with
 * keys, clicks, resizes or pauses, and then starts a modal run or the main loop, which reads the
 * queue until something ends it. The queue has to be filled before the run, because a script that
 * has run out answers with the quit command. Dry then tells whether the script was used up or the
 * run stopped before its end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "platform/os/cp437.h"
#include "platform/os/heap_budget.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_line.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/views/dialog.h"
#include "platform/ui/views/exec_dialog.h"
#include "platform/ui/views/message_box.h"
#include "platform/ui/views/window.h"
#include "support/screen_text.h"
#include "support/ui_fixture.h"

namespace ui {
namespace {

using testing_support::Repeat;

using testing_support::UiFixture;

// Hands out the script and notes the rows of the screen whenever it has nothing to give.
struct ScreenProbe : EventSource {
    ScriptedEvents script;
    const MemoryScreen& screen;
    std::vector<std::string> rows;
    explicit ScreenProbe(const MemoryScreen& s) : screen(s) {}
    Event Next(bool wait) override {
        Event e = script.Next(wait);
        // The rows are taken before the event goes back to the loop, so they show the picture as
        // it stood while the loop was asking. Each pause appends a whole screen, so 25 rows mean
        // exactly one pause.
        if (e.what == EventType::kNothing)
            for (int y = 0; y < screen.Size().y; ++y) rows.push_back(screen.Text(y));
        return e;
    }
};

TEST(MessageBox, CentredFortyByNineWithItsTitleTextAndOkButton) {
    struct Case {
        MessageKind kind;
        const char* title;
        std::uint16_t key;
        std::uint16_t result;
    };
    for (const Case& c :
         {Case{MessageKind::kError, "Error", keys::kEnter, cm::kOk},
          Case{MessageKind::kInformation, "Information", keys::kEsc, cm::kCancel},
          Case{MessageKind::kConfirmation, "Confirm", keys::AltCode('K'), cm::kOk}}) {
        MemoryScreen screen;
        ScreenProbe probe(screen);
        Application app(screen, probe, nullptr, {}, {});
        probe.script.Idle();  // the box is on the screen: look at it
        probe.script.Keys({c.key});
        // The \x03 in front centres the text. The literal is split after it because E is a hex
        // digit and would be read as part of the escape.
        EXPECT_EQ(MessageBox(app,
                             "\x03"
                             "Eingabefehler !",
                             c.kind),
                  c.result)
            << c.title;
        ASSERT_EQ(probe.rows.size(), 25u);
        // The desktop has rows 1 to 23: the box takes screen rows 8 to 16, columns 20 to 59.
        std::string title = std::string(" ") + c.title + " ";
        // The title is centred in the 40 columns of the frame: " Error " has 7 characters, so it
        // starts at column 20 + 16 = 36.
        EXPECT_EQ(probe.rows[8].substr(20 + (40 - title.size()) / 2, title.size()), title);
        EXPECT_EQ(probe.rows[8][20], '\xC9');
        EXPECT_EQ(probe.rows[16][59], '\xBC');
        // The text area is 34 columns wide and starts 3 columns inside the box. The text has 15
        // characters, and the 19 blanks left over are split into 9 before it and 10 after it.
        EXPECT_EQ(probe.rows[10].substr(23, 34),
                  std::string(9, ' ') + "Eingabefehler !" + std::string(10, ' '));
        EXPECT_EQ(probe.rows[14].substr(35, 10), "   OK    \xDC");
        // The one child left is the desktop's background.
        EXPECT_EQ(app.Desktop().Children().size(), 1u) << "the box is gone again";
    }
}

TEST(Application, ExecViewReturnsTheEndingCommandAndRestoresTheFocus) {
    UiFixture f;
    Application& app = f.Start();
    auto* window = app.Desktop().Insert(std::make_unique<Window>(Rect{0, 0, 30, 10}, "W", 0));
    auto* dialog = app.Desktop().Insert(std::make_unique<Dialog>(Rect{5, 5, 45, 15}, "D"));
    // The window gets the focus back before the run, so that the run has to take it for the dialog
    // and return it at the end.
    window->Select();
    // F1 and Enter must not end the run: the dialog has no default button for Enter to press. Esc
    // ends it with the cancel command.
    f.events.Keys({keys::kF1, keys::kEnter, keys::kEsc});
    EXPECT_EQ(app.ExecView(*dialog), cm::kCancel);
    EXPECT_EQ(app.Desktop().Current(), window);
    EXPECT_FALSE(dialog->State(sf::kModal));
    EXPECT_TRUE(f.events.Dry());
}

// A pass runs the dialog in front of the desktop and gives it back, off the desktop, to be
// read and run again; the budget is charged only while it is shown.
TEST(ExecDialog, EachPassShowsTheDialogAndGivesItBack) {
    os::HeapBudget budget(100'000);
    UiFixture f;
    Application& app = f.Start({}, {}, &budget);
    auto* window = app.Desktop().Insert(std::make_unique<Window>(Rect{0, 0, 30, 10}, "W", 0));
    // Measured with the window already inserted, so that a later difference can come only from
    // showing the dialog.
    const std::size_t free = budget.FreeTotal();
    auto dialog = std::make_unique<Dialog>(Rect{5, 5, 45, 15}, "D");
    auto* field = dialog->Insert(std::make_unique<InputLine>(Rect{2, 2, 12, 3}, 5));
    dialog->Insert(std::make_unique<Button>(Rect{2, 5, 12, 7}, "O~K~", cm::kOk, true));
    field->Select();
    Dialog* raw = dialog.get();
    std::vector<std::size_t> freeWhileShown;
    // A view without size that takes part before the focused control through its pre-process
    // option. It leaves the event uncleared, so the keys still reach the field and the button.
    struct Probe : View {
        std::function<void()> seen;
        explicit Probe(std::function<void()> f) : View({0, 0, 0, 0}), seen(std::move(f)) {
            SetOptions(of::kPreProcess);
        }
        void Draw() override {}
        void HandleEvent(Event&) override { seen(); }
    };
    dialog->Insert(std::make_unique<Probe>([&] { freeWhileShown.push_back(budget.FreeTotal()); }));
    // The first pass uses the a and the Enter, which presses the default button; the Esc is left
    // for the second pass.
    f.events.Keys({'a', keys::kEnter, keys::kEsc});

    EXPECT_EQ(ExecDialog(app, dialog), cm::kOk);
    // The same object has to come back, not a copy: field points into it and is read after both
    // passes.
    ASSERT_EQ(dialog.get(), raw);
    EXPECT_EQ(field->Data(), "a");
    EXPECT_FALSE(app.Desktop().IsChild(raw));
    EXPECT_EQ(app.Desktop().Current(), window);
    EXPECT_EQ(budget.FreeTotal(), free);
    EXPECT_EQ(ExecDialog(app, dialog), cm::kCancel);
    EXPECT_EQ(field->Data(), "a");
    EXPECT_EQ(budget.FreeTotal(), free);
    // This stops the test when the probe saw no event, since front() on an empty vector is
    // undefined.
    ASSERT_FALSE(freeWhileShown.empty());
    EXPECT_LT(freeWhileShown.front(), free);
    EXPECT_TRUE(f.events.Dry());
}

// A dialog with 20 input lines is more than the 1000 bytes allow. ExecDialog then empties the
// caller's pointer and answers with the cancel command, so a caller has to check the pointer
// before it reads fields from the dialog. The Enter is queued only to show that nothing read it.
TEST(ExecDialog, ADialogTheBudgetRefusesIsGoneAndCancelled) {
    os::HeapBudget budget(1'000);
    UiFixture f;
    Application& app = f.Start({}, {}, &budget);
    auto dialog = std::make_unique<Dialog>(Rect{5, 5, 45, 15}, "D");
    for (int i = 0; i < 20; ++i) dialog->Insert(std::make_unique<InputLine>(Rect{2, 2, 12, 3}, 5));
    f.events.Keys({keys::kEnter});
    EXPECT_EQ(ExecDialog(app, dialog), cm::kCancel);
    EXPECT_EQ(dialog, nullptr);
    EXPECT_FALSE(f.events.Dry()) << "no pass ran";
}

// Three loops are on the way out here: the inner run, the outer run that called it from an event
// handler, and the main loop started afterwards. One quit command has to end them all.
TEST(Application, AQuitInsideNestedModalRunsEndsThemAllAndTheLoop) {
    UiFixture f;
    Application& app = f.Start();
    auto* outer = app.Desktop().Insert(std::make_unique<Dialog>(Rect{0, 0, 40, 10}, "OUTER"));
    std::uint16_t innerResult = 0;
    // The outer dialog runs an inner one when F2 reaches it; the inner one meets the end
    // of the script, which answers with the quit command.
    struct Opener : View {
        Application& app;
        std::uint16_t& result;
        Opener(Application& application, std::uint16_t& innerResult)
            : View({1, 1, 2, 2}), app(application), result(innerResult) {
            // As a post-process view the opener gets F2 although it does not have the focus.
            SetOptions(of::kPostProcess);
        }
        void Draw() override {}
        void HandleEvent(Event& e) override {
            if (e.what != EventType::kKeyDown || e.keyCode != keys::kF2) return;
            // The key is taken before the inner run starts, so that no other view acts on it once
            // that run is over.
            ClearEvent(e);
            auto* inner =
                app.Desktop().Insert(std::make_unique<Dialog>(Rect{2, 2, 30, 8}, "INNER"));
            result = app.ExecView(*inner);
            // ExecView leaves its dialog on the desktop. Without this the two counts of children
            // below would be 3.
            app.Desktop().Destroy(inner);
        }
    };
    outer->Insert(std::make_unique<Opener>(app, innerResult));
    f.events.Keys({keys::kF2});
    EXPECT_EQ(app.ExecView(*outer), cm::kCancel);
    EXPECT_EQ(innerResult, cm::kCancel);
    EXPECT_EQ(app.Desktop().Children().size(), 2u);  // the background and the outer dialog

    // The main loop ends too, before it reads another event (which would run the inner
    // dialog again).
    f.events.Keys({keys::kF2});
    app.Run();
    EXPECT_FALSE(f.events.Dry());
    EXPECT_EQ(app.Desktop().Children().size(), 2u);
}

TEST(Application, IdleRunsWhenNothingWaitsAndOnlyThenTheReadSleeps) {
    struct Recorder : EventSource {
        ScriptedEvents& script;
        std::vector<bool> waits;
        explicit Recorder(ScriptedEvents& s) : script(s) {}
        Event Next(bool wait) override {
            waits.push_back(wait);
            return script.Next(wait);
        }
    };
    struct Counting : Application {
        int idles = 0;
        using Application::Application;
        void Idle() override { ++idles; }
    };
    MemoryScreen screen;
    ScriptedEvents script;
    Recorder recorder(script);
    Counting app(screen, recorder, nullptr, {}, {});
    script.Add(Event::Key(keys::kF1));
    script.Idle();
    script.Idle();
    script.Add(Event::Key(keys::kF2));
    app.Run();
    EXPECT_EQ(app.idles, 2);
    // F1 comes on the first poll and the next poll meets the first pause. The read after it may
    // sleep and meets the second pause, the one after that sleeps and gets F2. After an event the
    // loop polls again, here meeting the end of the script. The two pauses are the two calls of
    // Idle.
    EXPECT_EQ(recorder.waits, (std::vector<bool>{false, false, true, true, false}));
}

TEST(Application, ResizeRedrawsAtTheNewSizeAndGrowingBackRestoresThePicture) {
    UiFixture f;
    Application& app = f.Start({{"~F~ile", {{"~Q~uit", "Alt-X", keys::kAltX, cm::kQuit}}}},
                               {{"~Alt-X~ Exit", keys::kAltX, cm::kQuit}});
    auto* window = app.Desktop().Insert(std::make_unique<Window>(Rect{10, 3, 50, 15}, "W", 1));
    window->Insert(std::make_unique<InputLine>(Rect{5, 5, 20, 6}, 10));
    // A zoomed window fills the desktop and follows its size, so its bounds show whether the
    // resize reached it.
    window->Zoom();
    app.Redraw();
    // A copy, taken before the first resize, because the screen's own cells change with each one.
    CellGrid original = f.screen.Cells();

    // The sizes go down to 0 x 0 and back up. The pause after each lets the loop come to rest at
    // that size before the next arrives.
    for (Point size : {Point{100, 30}, Point{1, 1}, Point{0, 0}, Point{30, 2}, Point{80, 25}}) {
        f.events.Add(Event::Resize(size));
        f.events.Idle();
    }
    // The first run stops at this size, so that the larger picture can be checked before the
    // second run shrinks it again.
    f.events.Add(Event::Resize({100, 30}));
    f.RunScript();
    EXPECT_EQ(f.screen.Cells().Size(), (Point{100, 30}));
    EXPECT_EQ(f.Row(29).substr(0, 7), " Alt-X ");
    EXPECT_EQ(f.Row(0).substr(0, 7), "  File ");
    // The menu bar and the status line take one row each, which leaves 28 of the 30 to the
    // desktop.
    EXPECT_EQ(window->Bounds(), (Rect{0, 0, 100, 28}));
    // The desktop begins at screen row 1, so the window's last row, 27, is screen row 28.
    EXPECT_EQ(f.Row(28).substr(98), "\xC4\xD9");

    f.events.Add(Event::Resize({80, 25}));
    f.RunScript();
    EXPECT_EQ(f.screen.Cells(), original);
}

// On screens too small for the layout the menu bar keeps the top row and the status line
// the bottom one, the window shrinks to its smallest size inside the desktop, and each
// shows what fits of it, however the keys and the mouse work on it.
TEST(Application, TinyScreensShowWhatFits) {
    struct Case {
        Point size;
        std::vector<std::string> rows;  // UTF-8
    };
    // The parts add up to 5 + 16 + 3 + 14 + 7 = 45 columns, the width of the window from -5 to 40.
    // The desktop pattern fills the other 34 of the 79.
    const std::string wideWindowTop =
        "╔═[■]" + Repeat("═", 16) + " W " + Repeat("═", 14) + "1═[↑]═╗";
    std::vector<std::string> wide = {"  File" + std::string(73, ' '),
                                     wideWindowTop + Repeat("░", 34)};
    // These 20 rows with the top and the bottom row make the 22 rows of the window from -2 to 20,
    // as many as a screen of 24 rows leaves to the desktop.
    for (int y = 2; y < 22; ++y) wide.push_back("║" + std::string(43, ' ') + "║" + Repeat("░", 34));
    wide.push_back("╚" + Repeat("═", 42) + "─┘" + Repeat("░", 34));
    wide.push_back(std::string(79, ' '));
    const Case cases[] = {
        {{0, 0}, {}},
        {{1, 1}, {" "}},
        {{10, 3}, {"  File    ", "╔═[■]═ W 1", "          "}},
        {{79, 24}, wide},
    };
    for (const Case& c : cases) {
        MemoryScreen screen(c.size);
        ScriptedEvents events;
        Application app(screen, events, nullptr, {{"~F~ile", {{"~Q~uit", "", 0, cm::kQuit}}}}, {});
        // The window is placed partly off the desktop, and the expected rows show it at column 0
        // all the same.
        auto* window = app.Desktop().Insert(std::make_unique<Window>(Rect{-5, -2, 40, 20}, "W", 1));
        events.Keys({keys::AltCode('F'), keys::kDown, keys::kEsc});  // the menu box opened
        events.Keys({keys::kCtrlF5, keys::kRight, keys::kDown, keys::kEnter});  // the window moved
        events.Click({0, 0});
        events.Click({5, 1});
        app.Run();
        EXPECT_TRUE(events.Dry()) << c.size.x << " x " << c.size.y << ": ended early";
        ASSERT_EQ(screen.Cells().Size(), c.size);
        // At 0 x 0 neither loop runs a pass: that case only has to get through the events.
        for (int y = 0; y < c.size.y; ++y)
            EXPECT_EQ(screen.Text(y), cp437::FromUtf8(c.rows[y]))
                << c.size.x << " x " << c.size.y << ", row " << y;
        for (int x = 0; x < c.size.x; ++x)  // the status line, or the menu bar over it
            EXPECT_EQ(screen.Cell(x, c.size.y - 1).attr, MakeAttr(kBlack, kLightGray)) << x;
        // The Enter has to end the move begun with Ctrl-F5 even where the window has no room to
        // move.
        EXPECT_FALSE(window->Sizing());
    }
}

TEST(Application, TheCursorShowsOnlyForAFocusedUncoveredInputLine) {
    UiFixture f;
    Application& app = f.Start();
    auto* window = app.Desktop().Insert(std::make_unique<Window>(Rect{0, 0, 30, 10}, "W", 0));
    auto* line = window->Insert(std::make_unique<InputLine>(Rect{2, 2, 12, 3}, 10));
    line->SetData("ab");
    app.Redraw();
    // The line starts at column 2, its text one column further in, and the cursor stands after the
    // two characters: 2 + 1 + 2 = 5. Row 2 becomes 3 because the desktop starts below the menu
    // bar.
    EXPECT_EQ(f.screen.Cursor(), (Point{5, 3}));
    // This window takes the focus but does not touch the line, so the cursor can go only because
    // the focus went.
    auto* other = app.Desktop().Insert(std::make_unique<Window>(Rect{20, 5, 40, 12}, "X", 0));
    app.Redraw();
    EXPECT_EQ(f.screen.Cursor(), std::nullopt);  // not focused
    other->Place({0, 0, 30, 10});
    window->Select();
    // This comes after Select, so that the other window lies in front while the focus stays with
    // the first.
    app.Desktop().BringToFront(other);
    app.Redraw();
    EXPECT_EQ(f.screen.Cursor(), std::nullopt);  // focused but covered
}

}  // namespace
}  // namespace ui
