#include "results/print_system.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/os/cp437.h"
#include "platform/os/testing/scripted_keyboard.h"
#include "platform/ui/core/keys.h"
#include "support/reduced_system_fixture.h"
#include "support/shown_message.h"

namespace results {
namespace {

using testing_support::ReducedSystemFixture;
namespace keys = ui::keys;

using testing_support::FramedLines;
using testing_support::ScreenRows;
using testing_support::ShownMessage;

TEST(PrintSystem, RefusedWithoutAResult) {
    ReducedSystemFixture f;
    f.Reduced({"10 ", "102"}, {1, 2});
    f.state.lastResult.valid = false;
    f.StartScripted({{keys::kEnter}});
    PrintSystem(f.Context());
    ASSERT_EQ(f.screens.size(), 1u);
    EXPECT_EQ(ShownMessage(f.screens[0]),
              "Error\n" + cp437::FromUtf8("Drucken nicht möglich. Bitte neue\n"
                                          "Kürzung durchführen !"));
    EXPECT_EQ(f.speaker.log.size(), 5u);
    EXPECT_TRUE(f.engine.requests.empty());
}

TEST(PrintSystem, TheEnginePrintsAndItsVerdictIsShown) {
    struct Case {
        bool ready;
        std::string shown;  // the box's text, UTF-8
        std::size_t linesPrinted;
    };
    // Five rows fit on one page of 72 lines. With a printer that is not ready no line comes out,
    // yet the request is still made and the command ends with a box.
    for (const Case& c : std::initializer_list<Case>{
             {true, "Die Ergebnisübertragung zum\nDrucker ist beendet.", 72},
             {false, "      Drucker nicht bereit !", 0},
         }) {
        ReducedSystemFixture f;
        f.Reduced({"10 ", "  2", "102", " 02"}, {1, 4, 5, 8, 12});
        f.engine.printer.ready = c.ready;
        f.StartScripted({{keys::kEnter}});
        PrintSystem(f.Context());

        ASSERT_EQ(f.engine.requests.size(), 1u);
        const engine::EngineRequest& request = f.engine.requests[0];
        EXPECT_EQ(request.mode, engine::EngineMode::kPrint);
        EXPECT_EQ(request.memoryView, f.app->CommandContext().memoryView);
        EXPECT_EQ(f.ProgressWindowInside(0), ReducedSystemFixture::WaitOnly());
        EXPECT_EQ(f.engine.printer.lines.size(), c.linesPrinted);
        ASSERT_EQ(f.screens.size(), 1u);
        EXPECT_EQ(ShownMessage(f.screens[0]), "Information\n" + cp437::FromUtf8(c.shown));
        EXPECT_EQ(f.Windows(), 1);
    }
}

// Keys typed ahead for the page breaks; the progress window's lines are kept at each wait.
struct WatchedKeyboard : os::ScriptedKeyboard {
    // Has to be set before the first wait, since calling an empty std::function throws.
    std::function<void()> atWait;
    std::uint16_t WaitForKey() override {
        // The window is read before the key is taken, while the page break text is still shown.
        atWait();
        return ScriptedKeyboard::WaitForKey();
    }
};

// The print command with the fixture's devices but for the keyboard.
void PrintWithKeyboard(ReducedSystemFixture& f, os::Keyboard& keyboard) {
    const program::CommandContext context = f.Context();
    PrintSystem(
        {context.app,
         context.state,
         {context.devices.clock, context.devices.speaker, keyboard, context.devices.printer},
         context.memoryView,
         context.runEngine});
}

TEST(PrintSystem, AtEachPageBreakTheProgressWindowSaysWhatTheWaitIsFor) {
    ReducedSystemFixture f;
    // Thirteen matches, three blocks of 15 rows a page: 100 rows take three pages.
    std::vector<std::uint16_t> rows(100);
    for (std::uint16_t r = 0; r < 100; ++r) rows[r] = r + 1;
    f.Reduced(
        {"10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "1 2"},
        rows);
    f.StartScripted({{keys::kEnter}});
    WatchedKeyboard keyboard;
    keyboard.Press(' ');
    keyboard.Press(' ');
    std::vector<std::vector<std::string>> atWaits;
    keyboard.atWait = [&] { atWaits.push_back(FramedLines(ScreenRows(f.screen), "AUSFÜHRUNG")); };
    PrintWithKeyboard(f, keyboard);

    EXPECT_EQ(f.ProgressWindowInside(0), ReducedSystemFixture::WaitOnly());
    EXPECT_EQ(f.engine.printer.lines.size(), 3u * 72);
    const auto pageBreak = [](const std::string& page) {
        return std::vector<std::string>{"", std::string(11, ' ') + "Druckpause vor Seite " + page,
                                        std::string(8, ' ') + "Weiter mit beliebiger Taste",
                                        std::string(11, ' ') + "Abbruch mit A oder ESC",
                                        std::string(12, ' ') + "Rest ohne Halt mit R"};
    };
    ASSERT_EQ(atWaits.size(), 2u);
    EXPECT_EQ(atWaits[0], pageBreak("2"));
    EXPECT_EQ(atWaits[1], pageBreak("3"));
    ASSERT_EQ(f.screens.size(), 1u);
    EXPECT_EQ(
        ShownMessage(f.screens[0]),
        "Information\n" + cp437::FromUtf8("Die Ergebnisübertragung zum\nDrucker ist beendet."));
}

// R or r at a page break prints every page left at once, with no further wait: the lines
// are those of a printout that got a key at every page break.
TEST(PrintSystem, TheRestKeyPrintsAllPagesLeftWithoutAnotherWait) {
    // Thirteen matches, 45 rows a page: 200 rows take five pages, four page breaks.
    std::vector<std::uint16_t> rows(200);
    for (std::uint16_t r = 0; r < 200; ++r) rows[r] = r + 1;
    const auto print = [&](std::initializer_list<std::uint16_t> keys, std::size_t& waits) {
        ReducedSystemFixture f;
        f.Reduced({"10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ",
                   "10 ", "1 2"},
                  rows);
        f.StartScripted({{keys::kEnter}});
        WatchedKeyboard keyboard;
        for (std::uint16_t key : keys) keyboard.Press(key);
        keyboard.atWait = [&] { ++waits; };
        PrintWithKeyboard(f, keyboard);
        EXPECT_EQ(keyboard.KeysLeft(), 0u);
        EXPECT_EQ(
            ShownMessage(f.screens.at(0)),
            "Information\n" + cp437::FromUtf8("Die Ergebnisübertragung zum\nDrucker ist beendet."));
        return f.engine.printer.lines;
    };
    std::size_t waits = 0;
    const auto everyPage = print({' ', ' ', ' ', ' '}, waits);
    ASSERT_EQ(waits, 4u);
    ASSERT_EQ(everyPage.size(), 5u * 72);
    for (std::uint16_t key : {std::uint16_t{'R'}, std::uint16_t{'r'}}) {
        SCOPED_TRACE(static_cast<char>(key));
        waits = 0;
        EXPECT_EQ(print({' ', key}, waits), everyPage);  // the rest after the second page
        EXPECT_EQ(waits, 2u);
    }
}

}  // namespace
}  // namespace results
