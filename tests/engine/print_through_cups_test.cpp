// A print call through the CUPS printer into the raw queue of a scheduler of the test's
// own: the captured job is byte for byte what the call prints. Skips where the scheduler
// cannot run (not root, CUPS not installed).
#include <gtest/gtest.h>

#include <csignal>

#include "engine/run_engine.h"
#include "platform/os/cp437.h"
#include "platform/os/cups_printer.h"
#include "support/engine_folder.h"
#include "support/private_scheduler.h"

using testing_support::EngineFolder;
using testing_support::MakeSystemRecord;
using testing_support::PrivateScheduler;
using testing_support::TextRequest;
using testing_support::Words;

TEST(PrintThroughCups, TheRawQueueCapturesThePrintoutByteForByte) {
    if (std::string why = PrivateScheduler::Unavailable(); !why.empty()) GTEST_SKIP() << why;
    PrivateScheduler scheduler;
    ASSERT_TRUE(scheduler.Running());
    ASSERT_TRUE(scheduler.AddCaptureQueue("testq"));

    // Thirteen matches, 50 rows: two pages with a page break between them.
    EngineFolder f;
    f.WriteSystemRecord(MakeSystemRecord(
        {"1X ", "1X ", "1X ", "1X ", "1X ", "1X ", "1X ", "1X ", "1X ", "1X ", "1X ", "1X2", " X2"},
        engine::ReductionMethod::kMinus2, 'X'));
    std::vector<std::uint16_t> words{50};
    for (std::uint16_t r = 1; r <= 50; ++r) words.push_back(static_cast<std::uint16_t>(r * 97));
    f.Write("VELTS.TRD", Words(words));
    f.keyboard.Press('x');
    engine::RunEngine(TextRequest("2"), f.services);
    const std::string finished =
        cp437::FromUtf8("Die Ergebnisübertragung zum Drucker ist beendet.");
    ASSERT_EQ(f.Message(), finished);
    ASSERT_EQ(f.printer.lines.size(), 2u * 72);

    os::CupsPrinter cups(scheduler.Socket());
    engine::EngineServices services{f.files, f.keyboard, f.speaker, f.clock, f.heap, cups};
    f.keyboard.Press('x');
    engine::RunEngine(TextRequest("2"), services);
    EXPECT_EQ(f.Message(), finished);
    ASSERT_TRUE(scheduler.WaitForJobs("testq", 1));
    EXPECT_EQ(scheduler.Captured("testq"), f.printer.Bytes());

    // No scheduler: not ready, and the call goes on to its message.
    scheduler.Stop(SIGTERM);
    engine::RunEngine(TextRequest("2"), services);
    EXPECT_EQ(f.Message(), "      Drucker nicht bereit !");
}
