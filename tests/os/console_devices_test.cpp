// The devices of a run without a terminal: Ctrl-C as the one key, and a file as the
// printer.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/os/file_printer.h"
#include "platform/os/interrupt_keyboard.h"
#include "support/temp_dir.h"

namespace os {
namespace {

TEST(InterruptKeyboard, ReadsEachCtrlCAsOneEscAndNeverWaits) {
    InterruptKeyboard keyboard;
    EXPECT_FALSE(keyboard.KeyWaiting());
    EXPECT_EQ(keyboard.WaitForKey(), kKeyEnter);  // a page break goes on at once
    std::raise(SIGINT);                           // caught: the test goes on
    EXPECT_TRUE(InterruptKeyboard::Interrupted());
    EXPECT_TRUE(keyboard.KeyWaiting());
    EXPECT_EQ(keyboard.ReadKey(), kKeyEsc);
    EXPECT_FALSE(keyboard.KeyWaiting());
    std::raise(SIGINT);
    EXPECT_EQ(keyboard.WaitForKey(), kKeyEsc);
    EXPECT_FALSE(keyboard.KeyWaiting());
}

TEST(InterruptKeyboard, GivesCtrlCBackWhenItGoes) {
    { InterruptKeyboard keyboard; }
    struct sigaction now {};
    sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST(FilePrinter, WritesEachJobsLinesWithCrLfAndReplacesTheFile) {
    testing_support::TempDir dir;
    FilePrinter printer(dir.File("druck.txt"));
    for (const char* text : {"alt", "Zeile"}) {
        ASSERT_TRUE(printer.StartJob());
        EXPECT_FALSE(printer.StartJob());  // one job at a time
        EXPECT_TRUE(printer.WriteLine(text));
        EXPECT_TRUE(printer.WriteLine(""));
        EXPECT_TRUE(printer.FinishJob());
    }
    EXPECT_EQ(testing_support::ReadBytes(dir.File("druck.txt")), "Zeile\r\n\r\n");
    EXPECT_FALSE(printer.WriteLine("nach dem Auftrag"));
}

TEST(FilePrinter, IsNotReadyWhenTheFileCannotBeMade) {
    testing_support::TempDir dir;
    FilePrinter printer(dir.File("fehlt/druck.txt"));
    EXPECT_FALSE(printer.StartJob());
    EXPECT_FALSE(printer.WriteLine("x"));
    EXPECT_FALSE(printer.FinishJob());
}

}  // namespace
}  // namespace os
