#include "platform/ui/terminal/terminal_keyboard.h"

namespace ui {

bool TerminalKeyboard::KeyWaiting() {
    if (polls_++ % kPollsPerClockLook == 0) {
        auto now = std::chrono::steady_clock::now();
        if (now - lastRead_ >= kReadInterval) {
            lastRead_ = now;
            return terminal_.KeyWaiting();
        }
    }
    return terminal_.KeyRead();
}

std::uint16_t TerminalKeyboard::WaitForKey() {
    while (!terminal_.KeyArrivesWithin(kWaitMs)) {
    }
    return ReadKey();
}

}  // namespace ui
