// Loaded into the program (LD_PRELOAD) by an end-to-end test: stops the process
// VELTRON_FREEZE_PID with SIGSTOP just before the program's call of send number
// VELTRON_FREEZE_BEFORE_SEND, as a print service that stops answering there would, and
// waits until it has stopped.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "support/send_watch.h"

namespace {

// The state letter of /proc/PID/stat, after the command's closing bracket.
bool Stopped(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t bracket = stat.rfind(')');
    return bracket != std::string::npos && bracket + 2 < stat.size() && stat[bracket + 2] == 'T';
}

void Freeze(pid_t pid) {
    kill(pid, SIGSTOP);
    for (int i = 0; i < 1000 && !Stopped(pid); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

int Number(const char* variable) {
    const char* text = std::getenv(variable);
    return text ? std::atoi(text) : 0;
}

const pid_t frozen = Number("VELTRON_FREEZE_PID");
const int before = Number("VELTRON_FREEZE_BEFORE_SEND");
testing_support::SendWatch watch([](int call, int) {
    if (frozen > 0 && call == before) Freeze(frozen);
});

}  // namespace
