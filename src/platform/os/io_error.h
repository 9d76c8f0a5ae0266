#pragma once
// Unexpected failures of the program's own record files end the program the classic way:
// "Runtime error N at XXXX:YYYY" on the console and exit code N. The few failures the
// program words itself end it with its own line and exit code 1.
#include <functional>
#include <source_location>
#include <string_view>

namespace os {

enum class IoOperation { Open, Create, Read, Write, Close };

// Classic I/O error number for an errno value: 2 file not found, 3 path not found,
// 4 too many open files, 5 access denied, 100 disk read error, 101 disk write error, ...
int ClassicIoErrorNumber(int errnoValue, IoOperation operation);

// Called first by ReportFatalIoError and EndWithConsoleMessage, so that the window system
// can give the terminal back.
void SetFatalErrorCleanup(std::function<void()> cleanup);

// From here on the two reports below go to standard error instead of standard output: a
// run without the screens keeps its standard output for its results.
void SendConsoleMessagesToStandardError();

[[noreturn]] void ReportFatalIoError(int errnoValue, IoOperation operation,
                                     std::source_location where = std::source_location::current());

// The cleanup, then the line (UTF-8) on the console, then the exit code (1 unless given).
[[noreturn]] void EndWithConsoleMessage(std::string_view line, int exitCode = 1);

}  // namespace os
