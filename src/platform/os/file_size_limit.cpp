/*
 * Ignores SIGXFSZ for the whole process, a setting that programs started by exec inherit.
 */
#include "platform/os/file_size_limit.h"

#include <signal.h>

namespace os {

void LetWritesBeyondTheSizeLimitFail() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace os
