#include "faults/fault_injector.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>

namespace faults {
namespace {

int armedPoint = 0;  // 0: not armed
Fault armedFault = Fault::kKill;
int pointsPassed = 0;
bool struck = false;

// True when the call is to fail.
bool AtPoint() {
    if (armedPoint == 0 || struck) return false;
    if (++pointsPassed < armedPoint) return false;
    struck = true;
    if (armedFault == Fault::kKill) ::_exit(kKilledStatus);
    errno = ENOSPC;
    return true;
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

void Arm(int point, Fault fault) {
    armedPoint = point;
    armedFault = fault;
    pointsPassed = 0;
    struck = false;
}

bool Struck() {
    return struck;
}

}  // namespace faults

// Take the place of the C library's functions in this test program.
extern "C" int fsync(int fd) {
    static auto next = faults::Next<int (*)(int)>("fsync");
    return faults::AtPoint() ? -1 : next(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static auto next = faults::Next<int (*)(const char*, const char*)>("rename");
    return faults::AtPoint() ? -1 : next(from, to);
}
