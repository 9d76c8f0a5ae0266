#pragma once
// A reduction's result is one unit: the system it was reduced from (VELTS.TRS), its rows
// (VELTS.TRD) and its report (VELTS.BLD) are put in place one after the other, and last
// (first where there is no seal yet) VELTS.TRP, which seals them: beside the method
// parameters it holds the system record and a fingerprint of the rows and of the report as
// they were written. A result whose files do not match their seal was cut short, or mixed
// with another, and is not used. A VELTS.TRP without a seal (written by an older version)
// leaves the result to be judged by the files alone.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/call/engine_call.h"
#include "engine/output/reduced_system.h"
#include "engine/system/system_record.h"
#include "platform/os/program_files.h"

namespace engine {

struct ResultSeal {
    SystemRecordBytes systemRecord{};
    std::uint64_t rowsFingerprint = 0;
    std::uint64_t reportFingerprint = 0;
};

// FNV-1a, 64 bits: any change of a byte, the order or the length changes it.
std::uint64_t Fingerprint(std::span<const std::uint8_t> bytes,
                          std::uint64_t start = 0xcbf29ce484222325ULL);
// The fingerprint of a whole file; nothing when it cannot be read.
std::optional<std::uint64_t> FileFingerprint(const std::string& path);

enum class ResultStanding {
    kWhole,     // every file matches the seal (an emptied report included)
    kBroken,    // a file does not match the seal, or cannot be read
    kUnsealed,  // no seal to judge by
};

// The last result in the folder. An empty report counts as whole: the program empties it
// itself at a start without autosave.
ResultStanding JudgeLastResult(const os::ProgramFiles& files);

// For print and winner calls, which take the system from VELTS.TRS and the rows from
// VELTS.TRD: stops the call when they are not one result. Without a seal, the rows are
// refused when a row number lies outside the full system, so that no row is decoded that
// the system does not have.
void RefuseStaleResult(EngineCall& run, const ReducedSystem& reduced);

}  // namespace engine
