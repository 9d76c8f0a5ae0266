#pragma once
// The names of the program's files, all beside the program itself.
#include <array>
#include <string_view>

namespace engine {

inline constexpr std::string_view kSettingsFileName = "VELTS.EST";
inline constexpr std::string_view kHelpFileName = "VELTS.HLP";
inline constexpr std::string_view kSystemRecordFileName = "VELTS.TRS";
inline constexpr std::string_view kMessageFileName = "VELTS.BMS";
inline constexpr std::string_view kRowNumberFileName = "VELTS.TRD";
inline constexpr std::string_view kReportFileName = "VELTS.BLD";
inline constexpr std::string_view kWinnerFileName = "VELTS.TRG";
inline constexpr std::string_view kMethodParameterFileName = "VELTS.TRP";

// Every file the program writes.
inline constexpr std::array kWrittenFileNames = {
    kSettingsFileName, kSystemRecordFileName, kMessageFileName,         kRowNumberFileName,
    kReportFileName,   kWinnerFileName,       kMethodParameterFileName,
};

}  // namespace engine
