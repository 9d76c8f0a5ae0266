#pragma once
// A write beyond the file-size limit (ulimit -f) fails with EFBIG, as a write to a full disk
// fails, and takes the way of every failed write; by default the system would end the
// program with SIGXFSZ instead.
namespace os {

// Call before the first write.
void LetWritesBeyondTheSizeLimitFail();

}  // namespace os
