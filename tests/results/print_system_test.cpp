#include "results/print_system.h"

#include <gtest/gtest.h>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "support/reduced_system_fixture.h"

namespace results {
namespace {

using testing_support::ReducedSystemFixture;
namespace keys = ui::keys;

std::string Cp437(const char* utf8) {
    return cp437::FromUtf8(utf8);
}

// The text lines of a message box, which stands in screen rows 9 to 12 from column 23.
std::vector<std::string> BoxText(const std::vector<std::string>& screen) {
    std::vector<std::string> lines;
    for (int y = 10; y < 14; ++y) lines.push_back(screen[y].substr(23, 34));
    return lines;
}

TEST(PrintSystem, RefusedWithoutAResult) {
    ReducedSystemFixture f;
    f.Reduced({"10 ", "102"}, {1, 2});
    f.state.lastResult.valid = false;
    f.StartScripted({{keys::kEnter}});
    PrintSystem(f.Context());
    ASSERT_EQ(f.screens.size(), 1u);
    EXPECT_EQ(f.screens[0][8].substr(20, 40), Cp437("╔═[■]═══════════ Error ════════════════╗"));
    EXPECT_EQ(BoxText(f.screens[0]),
              (std::vector<std::string>{Cp437("Drucken nicht möglich. Bitte neue "),
                                        Cp437("Kürzung durchführen !             "),
                                        std::string(34, ' '), std::string(34, ' ')}));
    EXPECT_EQ(f.speaker.log.size(), 5u);
    EXPECT_TRUE(f.engine.requests.empty());
}

TEST(PrintSystem, TheEnginePrintsAndItsVerdictIsShown) {
    struct Case {
        bool ready;
        std::string firstLine, secondLine;
        std::size_t linesPrinted;
    };
    for (const Case& c : std::initializer_list<Case>{
             {true, Cp437("Die Ergebnisübertragung zum       "),
              Cp437("Drucker ist beendet.              "), 72},
             {false, "      Drucker nicht bereit !      ", std::string(34, ' '), 0},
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
        EXPECT_EQ(f.screens[0][8].substr(20, 40),
                  Cp437("╔═[■]════════ Information ═════════════╗"));
        EXPECT_EQ(BoxText(f.screens[0])[0], c.firstLine);
        EXPECT_EQ(BoxText(f.screens[0])[1], c.secondLine);
        EXPECT_EQ(f.Windows(), 1);
    }
}

}  // namespace
}  // namespace results
