#pragma once
// Every send() of this process, as libcups talks to a scheduler: a test sees each call
// before it is made, with its number and its socket, and may act then, e.g. freeze the
// scheduler just before the n-th. One watch at a time.
#include <functional>

namespace testing_support {

class SendWatch {
public:
    // Called before each send while the watch lives: the call counted from 1, the socket.
    using Before = std::function<void(int call, int socket)>;
    explicit SendWatch(Before before);
    ~SendWatch();
    SendWatch(const SendWatch&) = delete;
    SendWatch& operator=(const SendWatch&) = delete;

private:
    Before before_;
    int calls_ = 0;
    friend struct SendWatchCall;
};

}  // namespace testing_support
