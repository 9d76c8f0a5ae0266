// The keys that stop a computation and a printout at its page break, by their whole codes:
// the character alone does not make a key an abort key.
#include <gtest/gtest.h>

#include "engine/output/print_reduced_system.h"
#include "engine/run/run_engine.h"
#include "support/engine_messages.h"
#include "support/run_fixture.h"

namespace {

using testing_support::EngineFolder;
using testing_support::MakeSystemRecord;
using testing_support::PermutationRequest;
using testing_support::RunFixture;

TEST(AbortKeys, OnlyTheEscKeyAndTheLetterAStop) {
    struct Case {
        const char* name;
        std::uint16_t key;
        bool stops;
    };
    const Case cases[] = {
        {"Esc", 0x011B, true},
        {"A", 0x1E41, true},
        {"a", 0x1E61, true},
        {"typed arrow ←, character 27 without a scan code", 0x001B, false},
        {"Alt-Enter", 0x1C00, false},
        {"Alt-A", 0x1E00, false},
        {"Ctrl-A", 0x1E01, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mid-computation: a permutation of ten two-way matches keeps all 1024 rows.
        EngineFolder computation;
        computation.WriteSystemRecord(
            MakeSystemRecord({"10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 "},
                             engine::ReductionMethod::kPermutation));
        computation.keyboard.Press(c.key, 200);
        engine::RunEngine(PermutationRequest(-1, -1, -1), computation.services);
        EXPECT_EQ(computation.Message(), c.stops ? std::string(testing_support::kUserAbortMessage)
                                                 : testing_support::SuccessMessage(1024));
        EXPECT_EQ(computation.keyboard.KeysLeft(), 0u);

        // At the page break of a printout of 50 rows of 13 matches: 45 on the first page,
        // 5 on the second; every page is 72 lines.
        RunFixture printout;
        printout.System({"10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ",
                         "10 ", "10 ", "1 2"});
        printout.KeepFirst(50);
        printout.folder.keyboard.Press(c.key);
        engine::PrintReducedSystem(printout.run, printout.Reduced());
        EXPECT_FALSE(printout.run.Stopped());
        EXPECT_EQ(printout.folder.printer.lines.size(), c.stops ? 72u : 144u);
    }
}

}  // namespace
