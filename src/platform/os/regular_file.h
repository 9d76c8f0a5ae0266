#pragma once
// The program's files are regular files. Opening one for reading never blocks: a FIFO, a
// directory or a device in a file's place fails as an open fails (EISDIR for a directory, EACCES
// for anything else), so every caller ends as its failed open is meant to end.
#include <string>

namespace os {

// A descriptor for reading the path, or -1 with the errno in `error`. (Files are written
// through FileReplacement.)
int OpenRegularFile(const std::string& path, int& error);

}  // namespace os
