#include "support/send_watch.h"

#include <dlfcn.h>
#include <sys/socket.h>

#include <atomic>

namespace testing_support {

namespace {
std::atomic<SendWatch*> watching{nullptr};
}  // namespace

struct SendWatchCall {
    static void Before(int socket) {
        if (SendWatch* watch = watching.load()) watch->before_(++watch->calls_, socket);
    }
};

SendWatch::SendWatch(Before before) : before_(std::move(before)) {
    watching.store(this);
}

SendWatch::~SendWatch() {
    watching.store(nullptr);
}

}  // namespace testing_support

// In place of the C library's send(), which libcups calls: the watch first, then the call.
extern "C" ssize_t send(int socket, const void* buffer, size_t length, int flags) {
    using Send = ssize_t (*)(int, const void*, size_t, int);
    static const auto real = reinterpret_cast<Send>(dlsym(RTLD_NEXT, "send"));
    testing_support::SendWatchCall::Before(socket);
    return real(socket, buffer, length, flags);
}
