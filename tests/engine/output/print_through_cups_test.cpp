// A print call through the CUPS printer into the raw queue of a scheduler of the test's
// own: the captured job is byte for byte what the call prints. Skips where the scheduler
// cannot run (not root, CUPS not installed).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include "engine/run/run_engine.h"
#include "platform/os/cups_printer.h"
#include "support/capture_queue_test.h"
#include "support/engine_folder.h"
#include "support/engine_messages.h"

using namespace std::chrono_literals;
using testing_support::EngineFolder;
using testing_support::kPrintFinishedMessage;
using testing_support::kPrintMayStillPrintMessage;
using testing_support::MakeSystemRecord;
using testing_support::PrintRequest;
using testing_support::PrivateScheduler;
using testing_support::Words;

namespace {

// Thirteen matches, 50 rows: two pages with a page break between them.
void WriteTwoPageSystem(const EngineFolder& f) {
    f.WriteSystemRecord(MakeSystemRecord(
        {"1X ", "1X ", "1X ", "1X ", "1X ", "1X ", "1X ", "1X ", "1X ", "1X ", "1X ", "1X2", " X2"},
        engine::ReductionMethod::kMinus2, 'X'));
    std::vector<std::uint16_t> words{50};
    for (std::uint16_t r = 1; r <= 50; ++r) words.push_back(static_cast<std::uint16_t>(r * 97));
    f.Write("VELTS.TRD", Words(words));
}

// The user answers the page break, and meanwhile the scheduler stops answering.
class FreezingAtThePageBreak : public os::Keyboard {
public:
    explicit FreezingAtThePageBreak(PrivateScheduler& scheduler) : scheduler_(scheduler) {}
    bool KeyWaiting() override { return false; }
    std::uint16_t ReadKey() override { return 0; }
    std::uint16_t WaitForKey() override {
        scheduler_.Freeze();
        return 'x';
    }

private:
    PrivateScheduler& scheduler_;
};

}  // namespace

using PrintThroughCups = testing_support::CaptureQueueTest;

TEST_F(PrintThroughCups, TheRawQueueCapturesThePrintoutByteForByte) {
    EngineFolder f;
    WriteTwoPageSystem(f);
    f.keyboard.Press('x');
    engine::RunEngine(PrintRequest(), f.services);
    ASSERT_EQ(f.Message(), kPrintFinishedMessage);
    ASSERT_EQ(f.printer.lines.size(), 2u * 72);

    os::CupsPrinter cups({.server = scheduler->Socket()});
    engine::EngineServices services{f.files, f.keyboard, f.speaker, f.clock, f.heap, cups};
    f.keyboard.Press('x');
    engine::RunEngine(PrintRequest(), services);
    EXPECT_EQ(f.Message(), kPrintFinishedMessage);
    ASSERT_TRUE(WaitForJobs(1));
    EXPECT_EQ(Captured(), f.printer.Bytes());

    // No scheduler: not ready, and the call goes on to its message.
    scheduler->Stop(SIGTERM);
    engine::RunEngine(PrintRequest(), services);
    EXPECT_EQ(f.Message(), "      Drucker nicht bereit !");
}

// The printer's limit shortened: the call still ends within a generous margin, where
// libcups alone would wait a minute and then report the lost job as printed. Every line was
// handed over, so the job may still print, and it does once the scheduler goes on.
TEST_F(PrintThroughCups, ASchedulerThatStopsAnsweringAtThePageBreakMayStillPrintTheJob) {
    EngineFolder f;
    WriteTwoPageSystem(f);
    FreezingAtThePageBreak keyboard(*scheduler);
    os::CupsPrinter cups({.server = scheduler->Socket(), .answerLimit = 1s});
    engine::EngineServices services{f.files, keyboard, f.speaker, f.clock, f.heap, cups};
    const auto start = std::chrono::steady_clock::now();
    engine::RunEngine(PrintRequest(), services);
    EXPECT_EQ(f.Message(), kPrintMayStillPrintMessage);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 15s);
    scheduler->Thaw();
    ASSERT_TRUE(WaitForJobs(1));
    f.keyboard.Press('x');
    engine::RunEngine(PrintRequest(), f.services);  // the same printout, into memory
    ASSERT_EQ(f.printer.lines.size(), 2u * 72);
    EXPECT_EQ(Captured(), f.printer.Bytes());
}
