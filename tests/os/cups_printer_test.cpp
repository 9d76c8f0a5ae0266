// The CUPS printer against a scheduler of the test's own, whose raw queue writes every job
// to a file. The tests that need the scheduler skip where it cannot run (not root, CUPS
// not installed); CI installs it and runs as root.
#include "platform/os/cups_printer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/private_scheduler.h"
#include "support/temp_dir.h"

namespace {

using testing_support::PrivateScheduler;

std::string Printed(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) (bytes += line) += "\r\n";
    return bytes;
}

// Every byte value, control characters, CR and LF included.
std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

TEST(CupsPrinter, NotReadyWithoutAScheduler) {
    testing_support::TempDir dir;
    os::CupsPrinter printer({.server = dir.File("cups.sock")});
    EXPECT_FALSE(printer.StartJob());
    EXPECT_FALSE(printer.WriteLine(""));
    EXPECT_FALSE(printer.FinishJob());
}

TEST(CupsPrinter, ARawQueueReceivesTheJobByteForByte) {
    SKIP_WITHOUT_PRIVATE_SCHEDULER();
    PrivateScheduler scheduler;
    ASSERT_TRUE(scheduler.Running());
    ASSERT_TRUE(scheduler.AddCaptureQueue("testq"));

    // Sent as text/plain: a raw queue passes it on untouched.
    const std::vector<std::string> lines = {"", "               Gekuerzt ( MINUS2 )        : 3", "",
                                            AllBytes(), "      1.   1   X   2"};
    os::CupsPrinter printer({.server = scheduler.Socket()});
    ASSERT_TRUE(printer.StartJob());
    for (const std::string& line : lines) ASSERT_TRUE(printer.WriteLine(line));
    ASSERT_TRUE(printer.FinishJob());
    ASSERT_TRUE(scheduler.WaitForJobs("testq", 1));
    EXPECT_EQ(scheduler.Captured("testq"), Printed(lines));

    // The next job is a job of its own.
    ASSERT_TRUE(printer.StartJob());
    ASSERT_TRUE(printer.WriteLine("second"));
    ASSERT_TRUE(printer.FinishJob());
    ASSERT_TRUE(scheduler.WaitForJobs("testq", 2));
    EXPECT_EQ(scheduler.Captured("testq"), Printed(lines) + "second\r\n");
}

TEST(CupsPrinter, NotReadyWithoutADefaultQueueOrWhenItIsStoppedOrRefusesJobs) {
    SKIP_WITHOUT_PRIVATE_SCHEDULER();
    PrivateScheduler scheduler;
    ASSERT_TRUE(scheduler.Running());
    os::CupsPrinter printer({.server = scheduler.Socket()});
    EXPECT_FALSE(printer.StartJob()) << "no queue at all";
    ASSERT_TRUE(scheduler.AddCaptureQueue("other", false));
    EXPECT_FALSE(printer.StartJob()) << "no default destination";

    ASSERT_TRUE(scheduler.AddCaptureQueue("testq"));
    ASSERT_TRUE(scheduler.Admin("cupsdisable", "testq"));
    EXPECT_FALSE(printer.StartJob()) << "stopped";
    ASSERT_TRUE(scheduler.Admin("cupsenable", "testq"));
    ASSERT_TRUE(scheduler.Admin("cupsreject", "testq"));
    EXPECT_FALSE(printer.StartJob()) << "not accepting jobs";
    ASSERT_TRUE(scheduler.Admin("cupsaccept", "testq"));
    ASSERT_TRUE(printer.StartJob()) << "ready again";
    ASSERT_TRUE(printer.WriteLine(""));
    ASSERT_TRUE(printer.FinishJob());
}

TEST(CupsPrinter, ASchedulerThatDiesDuringTheJobFailsIt) {
    SKIP_WITHOUT_PRIVATE_SCHEDULER();
    PrivateScheduler scheduler;
    ASSERT_TRUE(scheduler.Running());
    ASSERT_TRUE(scheduler.AddCaptureQueue("testq"));
    os::CupsPrinter printer({.server = scheduler.Socket()});
    ASSERT_TRUE(printer.StartJob());
    ASSERT_TRUE(printer.WriteLine("first line"));
    scheduler.Stop(SIGKILL);
    // The lost connection may show at a later line or only at the end; never as success.
    for (int i = 0; i < 2000; ++i) printer.WriteLine(std::string(70, 'x'));
    EXPECT_FALSE(printer.FinishJob());
    EXPECT_FALSE(printer.StartJob());
}

}  // namespace
