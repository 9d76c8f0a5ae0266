// The CUPS printer against a print service that stops answering: a scheduler of the
// test's own stopped with SIGSTOP, which keeps its connections open, at a chosen point or
// just before any one call of send that a job makes, and a port whose connections are
// never taken. Every call fails within its limit, or as soon as the give-up check says so,
// on the job's own connection, and a job that was not finished never counts as printed nor
// prints untold. The limits are short here; a failure still arrives well inside the
// generous margin, while libcups alone would wait a minute or more.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/cups_printer.h"
#include "support/capture_queue_test.h"
#include "support/send_watch.h"

namespace {

using namespace std::chrono_literals;
using testing_support::SendWatch;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kShortLimit = 1s;
constexpr std::chrono::milliseconds kShortestLimit = 300ms;  // for tests of many cases
constexpr std::chrono::milliseconds kLongLimit = 10min;      // only giving up ends the wait
constexpr auto kMargin = 15s;

// How a printer waits: what its give-up check answers, and its limit.
struct Patience {
    bool giveUp = false;
    std::chrono::milliseconds limit = kShortLimit;
};
// A printer on the server whose give-up check counts how often it was asked.
struct CountingPrinter {
    CountingPrinter(const std::string& server, Patience patience)
        : printer({.server = server,
                   .giveUp =
                       [this, patience] {
                           ++asked;
                           return patience.giveUp;
                       },
                   .answerLimit = patience.limit}) {}
    int asked = 0;
    os::CupsPrinter printer;
};

enum class FrozenAt { kStart, kWriting, kEnd };

using CupsPrinterLimitsOnAQueue = testing_support::CaptureQueueTest;

TEST_F(CupsPrinterLimitsOnAQueue, ASchedulerThatStopsAnsweringFailsTheCallWithinTheLimit) {
    struct Case {
        const char* name;
        FrozenAt frozenAt;
        Patience patience;
    };
    const std::vector<Case> cases = {
        {"before the job", FrozenAt::kStart, {}},
        {"before the job, given up", FrozenAt::kStart, {.giveUp = true, .limit = kLongLimit}},
        {"while the document is written", FrozenAt::kWriting, {}},
        {"before the end", FrozenAt::kEnd, {}},
        {"before the end, given up", FrozenAt::kEnd, {.giveUp = true, .limit = kLongLimit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case but the first on a fresh scheduler: the case before froze its own.
        if (&c != &cases.front()) {
            ASSERT_NO_FATAL_FAILURE(StartScheduler());
        }
        CountingPrinter p(scheduler->Socket(), c.patience);
        os::CupsPrinter& printer = p.printer;
        if (c.frozenAt == FrozenAt::kStart) {
            scheduler->Freeze();
            const Clock::time_point frozen = Clock::now();
            EXPECT_FALSE(printer.StartJob());
            EXPECT_LT(Clock::now() - frozen, kMargin);
        } else {
            ASSERT_TRUE(printer.StartJob());
            ASSERT_TRUE(printer.WriteLine("first line"));
            scheduler->Freeze();
            const Clock::time_point frozen = Clock::now();
            if (c.frozenAt == FrozenAt::kWriting) {
                // Far more than the connection holds: some line must wait for the scheduler.
                bool written = true;
                for (int i = 0; i < 100000 && written; ++i)
                    written = printer.WriteLine(std::string(70, 'x'));
                EXPECT_FALSE(written);
            }
            EXPECT_FALSE(printer.FinishJob());
            EXPECT_LT(Clock::now() - frozen, kMargin);
        }
        if (c.patience.giveUp) {
            EXPECT_GT(p.asked, 0);
        }
    }
}

// The whole job: true when it printed.
bool Print(os::CupsPrinter& printer, const std::vector<std::string>& lines) {
    if (!printer.StartJob()) return false;
    for (const std::string& line : lines)
        if (!printer.WriteLine(line)) break;
    return printer.FinishJob();
}

class CupsPrinterFrozenBeforeEachSend : public testing_support::CaptureQueueTest {
protected:
    // A job of two lines with the scheduler frozen just before each call of send it makes,
    // in turn, each time on a fresh scheduler: it fails on its own connection, and prints
    // afterwards only when it said that it may.
    void ExpectEachFreezeGivenUp(Patience patience) {
        const std::vector<std::string> lines = {"first line", "second line"};
        const std::string printout = "first line\r\nsecond line\r\n";
        // Every request of the job, its document's chunks and its end: each call of send.
        int sends = 0;
        {
            SendWatch watch([&](int call, int) { sends = call; });
            os::CupsPrinter printer({.server = scheduler->Socket()});
            ASSERT_TRUE(Print(printer, lines));
        }
        ASSERT_GT(sends, 8);
        for (int at = 1; at <= sends; ++at) {
            SCOPED_TRACE("frozen before send " + std::to_string(at));
            ASSERT_NO_FATAL_FAILURE(StartScheduler());
            CountingPrinter p(scheduler->Socket(), patience);
            std::set<int> sockets;
            {
                SendWatch watch([&](int call, int socket) {
                    if (call == at) scheduler->Freeze();
                    // A call that left the job's connection waits on one without the limit:
                    // let it end.
                    if (sockets.insert(socket).second && sockets.size() > 1) scheduler->Thaw();
                });
                EXPECT_FALSE(Print(p.printer, lines));
            }
            EXPECT_EQ(sockets.size(), 1u) << "a request on a connection of its own";
            if (patience.giveUp) {
                EXPECT_GT(p.asked, 0);
            }
            // Once the scheduler goes on, the job given up prints only when it was told that
            // it may, and then whole. A job of its own, printed next, comes after it.
            const bool mayStillPrint = p.printer.MayStillPrint();
            scheduler->Thaw();
            os::CupsPrinter next({.server = scheduler->Socket()});
            ASSERT_TRUE(Print(next, {"next"}));
            ASSERT_TRUE(WaitForJobs(1));
            if (Captured() != "next\r\n") {
                EXPECT_TRUE(mayStillPrint) << "told that it failed, and printed";
                ASSERT_TRUE(WaitForJobs(2));
                EXPECT_EQ(Captured(), printout + "next\r\n");
            }
        }
    }
};

TEST_F(CupsPrinterFrozenBeforeEachSend, TheJobFailsWithinTheLimit) {
    ExpectEachFreezeGivenUp({.limit = kShortestLimit});
}

TEST_F(CupsPrinterFrozenBeforeEachSend, TheJobFailsAsSoonAsItIsGivenUp) {
    ExpectEachFreezeGivenUp({.giveUp = true, .limit = kLongLimit});
}

TEST_F(CupsPrinterLimitsOnAQueue, ASchedulerThatAnswersLateWithinTheLimitPrintsTheJob) {
    CountingPrinter p(scheduler->Socket(), {.limit = 10s});
    ASSERT_TRUE(p.printer.StartJob());
    ASSERT_TRUE(p.printer.WriteLine("late"));
    scheduler->Freeze();
    std::thread thaw([this] {
        std::this_thread::sleep_for(1s);
        scheduler->Thaw();
    });
    EXPECT_TRUE(p.printer.FinishJob());
    thaw.join();
    ASSERT_TRUE(WaitForJobs(1));
    EXPECT_EQ(Captured(), "late\r\n");
}

// A loopback port whose queue of connections is full: the kernel drops every further
// request to connect, as a print server that does not answer would.
class DeafPort {
public:
    DeafPort() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener_, raw, length) != 0 || listen(listener_, 0) != 0 ||
            getsockname(listener_, raw, &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        for (int i = 0; i < 3; ++i) {
            int client = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(client, raw, length);
            clients_.push_back(client);
        }
    }
    ~DeafPort() {
        for (int client : clients_) close(client);
        close(listener_);
    }
    DeafPort(const DeafPort&) = delete;
    DeafPort& operator=(const DeafPort&) = delete;

    std::string Server() const { return "127.0.0.1:" + std::to_string(port_); }
    bool Open() const { return port_ != 0; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> clients_;
};

TEST(CupsPrinterLimits, AConnectionThatIsNeverTakenIsNotReadyWithinTheLimitOrWhenGivenUp) {
    DeafPort port;
    ASSERT_TRUE(port.Open());
    for (Patience patience : {Patience{}, Patience{.giveUp = true, .limit = kLongLimit}}) {
        SCOPED_TRACE(patience.giveUp ? "given up" : "limit");
        CountingPrinter p(port.Server(), patience);
        const Clock::time_point start = Clock::now();
        EXPECT_FALSE(p.printer.StartJob());
        EXPECT_LT(Clock::now() - start, kMargin);
        if (patience.giveUp) {
            EXPECT_GT(p.asked, 0);
        }
    }
}

}  // namespace
