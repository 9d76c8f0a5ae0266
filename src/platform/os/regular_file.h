#pragma once
// The program's files are regular files. Opening one never blocks: a FIFO, a directory or
// a device in a file's place fails as an open fails (EISDIR for a directory, EACCES for
// anything else), so every caller ends as its failed open is meant to end.
#include <string>

namespace os {

// A descriptor for the path opened with the flags (O_RDONLY, or O_WRONLY | O_CREAT |
// O_TRUNC, ...), or -1 with the errno in `error`.
int OpenRegularFile(const std::string& path, int flags, int& error);

}  // namespace os
