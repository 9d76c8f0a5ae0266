#pragma once
// A test with a CUPS scheduler of its own whose default queue captures every job; skipped
// where no such scheduler can run (see PrivateScheduler::Unavailable).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/private_scheduler.h"

namespace testing_support {

class CaptureQueueTest : public ::testing::Test {
protected:
    static constexpr const char* kQueue = "testq";

    void SetUp() override { StartScheduler(); }
    // A fresh scheduler in place of the one there, the capture queue its default.
    void StartScheduler() {
        SKIP_WITHOUT_PRIVATE_SCHEDULER();
        scheduler.reset();
        scheduler.emplace();
        ASSERT_TRUE(scheduler->Running());
        ASSERT_TRUE(scheduler->AddCaptureQueue(kQueue));
    }
    // Waits until the queue has printed this many jobs in all; false after a timeout.
    bool WaitForJobs(int jobs) const { return scheduler->WaitForJobs(kQueue, jobs); }
    // What the queue has printed so far.
    std::string Captured() const { return scheduler->Captured(kQueue); }

    std::optional<PrivateScheduler> scheduler;
};

}  // namespace testing_support
