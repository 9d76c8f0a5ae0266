#include "platform/ui/terminal/fatal_signals.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace ui {
namespace {

// Whatever the handler needs, prepared outside it and changed only with the signals
// blocked.
struct HandOver {
    int outputFd = -1;
    std::array<char, 512> bytes{};
    std::size_t length = 0;
    int modesFd = -1;
    termios modes{};
    bool hasModes = false;
};
HandOver handOver;
volatile sig_atomic_t ready = 0;

// The signals whose default action ends the program (SIGKILL cannot be caught), but
// SIGXFSZ, which the program ignores: a write beyond the file-size limit fails instead.
constexpr int kEndingSignals[] = {
    SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
    SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
    SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS,  SIGSTKFLT,
};

void WriteAll(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        ssize_t n = ::write(fd, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // a terminal that is gone takes nothing
        bytes += n;
        length -= static_cast<std::size_t>(n);
    }
}

extern "C" void GiveBackAndEnd(int signal) {
    const int savedErrno = errno;
    if (ready) {
        ready = 0;  // once, even if a second signal arrives on the way
        WriteAll(handOver.outputFd, handOver.bytes.data(), handOver.length);
        if (handOver.hasModes) ::tcsetattr(handOver.modesFd, TCSANOW, &handOver.modes);
    }
    errno = savedErrno;
    // The handler reset itself: raised again, the signal ends the program with its
    // default action as soon as the handler returns.
    ::raise(signal);
}

template <typename Change>
void WithSignalsBlocked(Change change) {
    sigset_t all, previous;
    sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, &previous);
    change();
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
}

void EachEndingSignal(void (*install)(int)) {
    for (int signal : kEndingSignals) install(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) install(signal);
}

}  // namespace

void InstallFatalSignalHandlers() {
    EachEndingSignal([](int signal) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0) return;
        if ((current.sa_flags & SA_SIGINFO) || current.sa_handler != SIG_DFL) return;
        struct sigaction action {};
        action.sa_handler = GiveBackAndEnd;
        sigfillset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &action, nullptr);
    });
}

void GiveTerminalBackOnFatalSignals(int outputFd, std::string_view restoreBytes, int modesFd,
                                    const termios* modes) {
    WithSignalsBlocked([&] {
        handOver.outputFd = outputFd;
        handOver.modesFd = modesFd;
        handOver.hasModes = modes != nullptr;
        if (modes) handOver.modes = *modes;
        ready = 1;
    });
    ChangeRestoreBytes(restoreBytes);
}

void ChangeRestoreBytes(std::string_view restoreBytes) {
    WithSignalsBlocked([&] {
        handOver.length = std::min(restoreBytes.size(), handOver.bytes.size());
        std::memcpy(handOver.bytes.data(), restoreBytes.data(), handOver.length);
    });
}

void ForgetTerminalOnFatalSignals() {
    ready = 0;
}

}  // namespace ui
