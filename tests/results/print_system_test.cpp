#include "results/print_system.h"

#include <gtest/gtest.h>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "support/reduced_system_fixture.h"
#include "support/shown_message.h"

namespace results {
namespace {

using testing_support::ReducedSystemFixture;
namespace keys = ui::keys;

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

}  // namespace
}  // namespace results
