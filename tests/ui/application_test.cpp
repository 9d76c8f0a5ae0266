#include <gtest/gtest.h>

#include "platform/ui/core/commands.h"
#include "platform/ui/views/dialog.h"
#include "platform/ui/controls/input_line.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/views/message_box.h"
#include "platform/ui/views/window.h"
#include "support/ui_fixture.h"

namespace ui {
namespace {

using testing_support::UiFixture;

// Hands out the script and notes the rows of the screen whenever it has nothing to give.
struct ScreenProbe : EventSource {
    ScriptedEvents script;
    const MemoryScreen& screen;
    std::vector<std::string> rows;
    explicit ScreenProbe(const MemoryScreen& s) : screen(s) {}
    Event next(bool wait) override {
        Event e = script.next(wait);
        if (e.what == EventType::kNothing)
            for (int y = 0; y < screen.size().y; ++y) rows.push_back(screen.text(y));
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
        probe.script.idle();  // the box is on the screen: look at it
        probe.script.keys({c.key});
        EXPECT_EQ(MessageBox(app,
                             "\x03"
                             "Eingabefehler !",
                             c.kind),
                  c.result)
            << c.title;
        ASSERT_EQ(probe.rows.size(), 25u);
        // The desktop has rows 1 to 23: the box takes screen rows 8 to 16, columns 20 to 59.
        std::string title = std::string(" ") + c.title + " ";
        EXPECT_EQ(probe.rows[8].substr(20 + (40 - title.size()) / 2, title.size()), title);
        EXPECT_EQ(probe.rows[8][20], '\xC9');
        EXPECT_EQ(probe.rows[16][59], '\xBC');
        EXPECT_EQ(probe.rows[10].substr(23, 34),
                  std::string(9, ' ') + "Eingabefehler !" + std::string(10, ' '));
        EXPECT_EQ(probe.rows[14].substr(35, 10), "   OK    \xDC");
        EXPECT_EQ(app.desktop().children().size(), 1u) << "the box is gone again";
    }
}

TEST(Application, ExecViewReturnsTheEndingCommandAndRestoresTheFocus) {
    UiFixture f;
    Application& app = f.start();
    auto* window = app.desktop().insert(std::make_unique<Window>(Rect{0, 0, 30, 10}, "W", 0));
    auto* dialog = app.desktop().insert(std::make_unique<Dialog>(Rect{5, 5, 45, 15}, "D"));
    window->select();
    f.events.keys({keys::kF1, keys::kEnter, keys::kEsc});
    EXPECT_EQ(app.execView(*dialog), cm::kCancel);
    EXPECT_EQ(app.desktop().current(), window);
    EXPECT_FALSE(dialog->state(sf::kModal));
    EXPECT_TRUE(f.events.dry());
}

TEST(Application, AQuitInsideNestedModalRunsEndsThemAllAndTheLoop) {
    UiFixture f;
    Application& app = f.start();
    auto* outer = app.desktop().insert(std::make_unique<Dialog>(Rect{0, 0, 40, 10}, "OUTER"));
    std::uint16_t innerResult = 0;
    // The outer dialog runs an inner one when F2 reaches it; the inner one meets the end
    // of the script, which answers with the quit command.
    struct Opener : View {
        Application& app;
        std::uint16_t& result;
        Opener(Application& app, std::uint16_t& result)
            : View({1, 1, 2, 2}), app(app), result(result) {
            setOptions(of::kPostProcess);
        }
        void draw() override {}
        void handleEvent(Event& e) override {
            if (e.what != EventType::kKeyDown || e.keyCode != keys::kF2) return;
            clearEvent(e);
            auto* inner =
                app.desktop().insert(std::make_unique<Dialog>(Rect{2, 2, 30, 8}, "INNER"));
            result = app.execView(*inner);
            app.desktop().destroy(inner);
        }
    };
    outer->insert(std::make_unique<Opener>(app, innerResult));
    f.events.keys({keys::kF2});
    EXPECT_EQ(app.execView(*outer), cm::kCancel);
    EXPECT_EQ(innerResult, cm::kCancel);
    app.run();  // returns at once: the program is quitting
}

TEST(Application, IdleRunsWhenNothingWaitsAndOnlyThenTheReadSleeps) {
    struct Recorder : EventSource {
        ScriptedEvents& script;
        std::vector<bool> waits;
        explicit Recorder(ScriptedEvents& s) : script(s) {}
        Event next(bool wait) override {
            waits.push_back(wait);
            return script.next(wait);
        }
    };
    struct Counting : Application {
        int idles = 0;
        using Application::Application;
        void idle() override { ++idles; }
    };
    MemoryScreen screen;
    ScriptedEvents script;
    Recorder recorder(script);
    Counting app(screen, recorder, nullptr, {}, {});
    script.add(Event::Key(keys::kF1));
    script.idle();
    script.idle();
    script.add(Event::Key(keys::kF2));
    app.run();
    EXPECT_EQ(app.idles, 2);
    EXPECT_EQ(recorder.waits, (std::vector<bool>{false, false, true, true, false}));
}

TEST(Application, ResizeRedrawsAtTheNewSizeAndGrowingBackRestoresThePicture) {
    UiFixture f;
    Application& app = f.start({{"~F~ile", {{"~Q~uit", "Alt-X", keys::kAltX, cm::kQuit}}}},
                               {{"~Alt-X~ Exit", keys::kAltX, cm::kQuit}});
    auto* window = app.desktop().insert(std::make_unique<Window>(Rect{10, 3, 50, 15}, "W", 1));
    window->insert(std::make_unique<InputLine>(Rect{5, 5, 20, 6}, 10));
    window->zoom();
    app.redraw();
    CellGrid original = f.screen.cells();

    for (Point size : {Point{100, 30}, Point{1, 1}, Point{0, 0}, Point{30, 2}, Point{80, 25}}) {
        f.events.add(Event::Resize(size));
        f.events.idle();
    }
    f.events.add(Event::Resize({100, 30}));
    f.runScript();
    EXPECT_EQ(f.screen.cells().size(), (Point{100, 30}));
    EXPECT_EQ(f.row(29).substr(0, 7), " Alt-X ");
    EXPECT_EQ(f.row(0).substr(0, 7), "  File ");
    EXPECT_EQ(window->bounds(), (Rect{0, 0, 100, 28}));
    EXPECT_EQ(f.row(28).substr(98), "\xC4\xD9");

    f.events.add(Event::Resize({80, 25}));
    f.runScript();
    EXPECT_EQ(f.screen.cells(), original);
}

TEST(Application, TinyScreensShowWhatFits) {
    for (Point size : {Point{0, 0}, Point{1, 1}, Point{10, 3}, Point{79, 24}}) {
        MemoryScreen screen(size);
        ScriptedEvents events;
        Application app(screen, events, nullptr, {{"~F~ile", {{"~Q~uit", "", 0, cm::kQuit}}}}, {});
        app.desktop().insert(std::make_unique<Window>(Rect{-5, -2, 40, 20}, "W", 1));
        events.keys({keys::AltCode('F'), keys::kDown, keys::kCtrlF5, keys::kRight, keys::kEnter});
        events.click({0, 0});
        events.click({5, 1});
        app.run();
        EXPECT_EQ(screen.cells().size(), size);
    }
}

TEST(Application, TheCursorShowsOnlyForAFocusedUncoveredInputLine) {
    UiFixture f;
    Application& app = f.start();
    auto* window = app.desktop().insert(std::make_unique<Window>(Rect{0, 0, 30, 10}, "W", 0));
    auto* line = window->insert(std::make_unique<InputLine>(Rect{2, 2, 12, 3}, 10));
    line->setData("ab");
    app.redraw();
    EXPECT_EQ(f.screen.cursor(), (Point{5, 3}));
    auto* other = app.desktop().insert(std::make_unique<Window>(Rect{20, 5, 40, 12}, "X", 0));
    app.redraw();
    EXPECT_EQ(f.screen.cursor(), std::nullopt);  // not focused
    other->place({0, 0, 30, 10});
    window->select();
    app.desktop().bringToFront(other);
    app.redraw();
    EXPECT_EQ(f.screen.cursor(), std::nullopt);  // focused but covered
}

}  // namespace
}  // namespace ui
