/*
 * Turns a derived class's polling into a blocking wait that looks about every 20 ms.
 */
#include "platform/os/keyboard.h"

#include <chrono>
#include <thread>

namespace os {

std::uint16_t Keyboard::WaitForKey() {
    while (!KeyWaiting()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return ReadKey();
}

}  // namespace os
