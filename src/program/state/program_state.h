#pragma once
// The program-wide state the user interface keeps: the file set, the system being edited,
// what it knows of the last result, and the report and help texts the viewer windows show.
// One object, passed by reference to whatever needs it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/call/program_file_names.h"
#include "engine/output/prize_classes.h"
#include "engine/output/stake.h"
#include "engine/system/system_record.h"
#include "platform/os/heap_budget.h"
#include "platform/os/program_files.h"
#include "platform/ui/core/geometry.h"
#include "program/state/edited_system.h"
#include "program/state/line_table.h"
#include "program/state/output_window_counter.h"

namespace program {

// The help text may be read from elsewhere than the folder of the file set (an installed
// program's shared copy); every other path is in that folder.
struct ProgramPaths {
    ProgramPaths(const os::ProgramFiles& files, std::string helpPath)
        : settings(files.MakeProgramPath(engine::kSettingsFileName)),
          help(std::move(helpPath)),
          report(files.MakeProgramPath(engine::kReportFileName)),
          rowNumbers(files.MakeProgramPath(engine::kRowNumberFileName)),
          systemRecord(files.MakeProgramPath(engine::kSystemRecordFileName)),
          winners(files.MakeProgramPath(engine::kWinnerFileName)) {}
    std::string settings, help, report, rowNumbers, systemRecord, winners;
};

// The autosave option: the item of its choice, also as it is kept in VELTS.EST.
inline constexpr std::uint16_t kAutosaveOn = 0;   // "~J~a"
inline constexpr std::uint16_t kAutosaveOff = 1;  // "~N~ein"

// Shown by the info window.
inline constexpr std::string_view kApplicationTitle = "VELTRON  Version 3.0";

// What the user interface knows of the last reduction's result: whether a whole result is
// on disk (and may be shown, printed and evaluated), its counts, the winner counts last read
// from VELTS.TRG, and the numbering of the report windows opened over it.
struct LastResult {
    bool valid = false;
    std::uint16_t reducedRowCount = 0;
    // The rows of the full system of the edited system, as last counted: at start-up with
    // the result, and before every run.
    std::int32_t fullSystemRowCount = 0;
    // Wins in prize classes 1 to 4 as last read from VELTS.TRG.
    std::array<std::uint16_t, engine::kMaxPrizeClasses> winnerCounts{};
    OutputWindowCounter outputWindowCounter;
};

struct ProgramState {
    // The help text in the folder of the file set.
    explicit ProgramState(os::ProgramFiles programFiles)
        : ProgramState(programFiles, programFiles.MakeProgramPath(engine::kHelpFileName)) {}
    ProgramState(os::ProgramFiles programFiles, std::string helpPath)
        : files(std::move(programFiles)), paths(files, std::move(helpPath)) {}

    os::ProgramFiles files;
    ProgramPaths paths;
    os::HeapBudget heap;
    ReportLineTable reportLines{heap};
    HelpLineTable helpLines{heap};

    program::EditedSystem system;
    // The last record written for VELTS.TRS: the groups beyond the match count keep
    // what an earlier, longer system left there.
    engine::SystemRecordBytes systemRecord{};
    std::uint16_t autosaveOption = kAutosaveOn;
    // The stake per tip row, in cents.
    std::uint16_t stakeCents = engine::kDefaultStakeCents;

    LastResult lastResult;

    // The application's full extent, the basis of every centred dialog.
    ui::Rect screenExtent;
};

// Sets the full system's row count from the current coverage: 1 without matches, 0 when a
// match covers nothing; 32-bit, so that 13 three-way matches still fit.
inline void CountFullSystemRows(ProgramState& state) {
    state.lastResult.fullSystemRowCount = static_cast<std::int32_t>(state.system.Counts().rows);
}

}  // namespace program
