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

bool TerminalKeyboard::EscTyped() {
    bool esc = false;
    while (terminal_.KeyWaiting()) esc = terminal_.ReadKey() == os::kKeyEsc || esc;
    return esc;
}

std::uint16_t TerminalKeyboard::WaitForKey() {
    while (!terminal_.KeyArrivesWithin(kWaitMs)) {
    }
    return ReadKey();
}

}  // namespace ui
