#pragma once
// A session whose program prints into the private scheduler's capture queue, and the
// verdict of a finished printout as its box shows it.
#include <string>

#include "support/capture_queue_test.h"
#include "tmux_session.h"

namespace e2e {

inline const std::string kPrinted = "Die Ergebnisübertragung zum";  // the box breaks the line there

class PrintingSession : public testing_support::CaptureQueueTest {
protected:
    void SetUp() override {
        CaptureQueueTest::SetUp();
        if (scheduler) options.environment = {"CUPS_SERVER=" + scheduler->Socket()};
    }

    TmuxSession::Options options;
};

}  // namespace e2e
