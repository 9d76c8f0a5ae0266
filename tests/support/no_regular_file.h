#pragma once
// Something in a file's place that is no regular file: a FIFO, which no one reads or writes
// (an open that waited for the other end would hang), or a folder.
#include <gtest/gtest.h>

#include <string>

namespace testing_support {

enum class NoRegularFile { kFifo, kFolder };
inline constexpr NoRegularFile kNoRegularFiles[] = {NoRegularFile::kFifo, NoRegularFile::kFolder};

// "a FIFO", "a folder": for the trace of a case.
const char* Describe(NoRegularFile what);
// Puts it in the file's place, the file (if any) removed first.
testing::AssertionResult PutInPlace(NoRegularFile what, const std::string& path);

}  // namespace testing_support
