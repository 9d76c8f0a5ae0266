#pragma once
// Faults at the points where a write changes what is on the disk: every fsync (the data of
// a file written) and every rename (a file put in place) of this process. Armed for the
// n-th such point, it either ends the process there as a kill or power loss would, or
// makes that call fail as a full disk does. For a child process of the test only.
namespace faults {

enum class Fault {
    kKill,      // the process ends before the call, with kKilledStatus
    kDiskFull,  // the call fails with ENOSPC; the program goes on
};

inline constexpr int kKilledStatus = 42;

void Arm(int point, Fault fault);
// Whether the armed point was reached.
bool Struck();

}  // namespace faults
