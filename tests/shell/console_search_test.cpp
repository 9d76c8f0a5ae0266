// The maximum method's search state on the command line: one line rewritten in place on a
// terminal as standard error and blanked at the end; nothing on a file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "shell/verbs/console_frame.h"
#include "support/temp_dir.h"

namespace shell {
namespace {

using namespace std::chrono_literals;

// A pseudo-terminal: its far end as a stream, what was written to it read at the near end.
class PseudoTerminal {
public:
    PseudoTerminal() {
        near_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_GE(near_, 0);
        EXPECT_EQ(::grantpt(near_), 0);
        EXPECT_EQ(::unlockpt(near_), 0);
        const int far = ::open(::ptsname(near_), O_RDWR | O_NOCTTY);
        termios raw{};
        ::tcgetattr(far, &raw);
        ::cfmakeraw(&raw);  // the bytes as written
        ::tcsetattr(far, TCSANOW, &raw);
        far_ = ::fdopen(far, "w");
    }
    ~PseudoTerminal() { ::close(near_); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    std::FILE* Far() const { return far_; }
    // Everything written, once the far end is closed.
    std::string Written() {
        std::fclose(far_);
        std::string bytes;
        char buffer[256];
        for (ssize_t n; (n = ::read(near_, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
        return bytes;
    }

private:
    int near_ = -1;
    std::FILE* far_ = nullptr;
};

// Four stages of a search: none ruled out, a range ruled out, one size ruled out, and a
// covering found on the way.
engine::EngineOutcome Search(const engine::EngineRequest& request, engine::EngineServices&) {
    if (!request.searchView) return {};
    request.searchView->ShowSearch({.size = 27, .firstSize = 27, .elapsed = 0s});
    request.searchView->ShowSearch({.size = 30, .firstSize = 20, .elapsed = 65s});
    request.searchView->ShowSearch({.size = 9, .firstSize = 8, .elapsed = 3725s});
    request.searchView->ShowSearch({.size = 25, .firstSize = 23, .elapsed = 9s, .best = 27});
    return {};
}

// A terminal sees one line rewritten in place and erased at the end; a file (a script
// reading standard error) sees nothing, and the engine is given no search display.
TEST(ConsoleSearch, ATerminalSeesTheLineAndAFileNothing) {
    testing_support::TempDir dir;
    program::ProgramState state{os::ProgramFiles(dir.Path())};
    PseudoTerminal terminal;
    ConsoleFrame(state, terminal.Far(), Search).EnterEngine({});
    EXPECT_EQ(terminal.Written(),
              "\rVersuch  : 27 Reihen   Laufzeit : 0:00:00\x1b[K"
              "\rVersuch  : 30 Reihen   Zu klein : 20 - 29   Laufzeit : 0:01:05\x1b[K"
              "\rVersuch  : 9 Reihen   Zu klein : 8   Laufzeit : 1:02:05\x1b[K"
              "\rVersuch  : 25 Reihen   Zu klein : 23 - 24   Laufzeit : 0:00:09   Beste 27\x1b[K"
              "\r\x1b[K");

    std::FILE* errors = std::tmpfile();
    bool shown = true;
    ConsoleFrame(state, errors, [&](const engine::EngineRequest& request, auto& services) {
        shown = request.searchView != nullptr;
        return Search(request, services);
    }).EnterEngine({});
    EXPECT_FALSE(shown);
    EXPECT_EQ(std::ftell(errors), 0);
    std::fclose(errors);
}

}  // namespace
}  // namespace shell
