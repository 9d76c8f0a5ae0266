#include "platform/ui/terminal/terminal_keyboard.h"

namespace ui {

bool TerminalKeyboard::ReadDue() {
    if (polls_++ % kPollsPerClockLook != 0) return false;
    const auto now = now_();
    if (now - lastRead_ < kReadInterval) return false;
    lastRead_ = now;
    return true;
}

void TerminalKeyboard::HandOnResize() {
    if (!resize_) return;
    if (std::optional<Point> size = terminal_.TakeResize()) resize_(*size);
}

bool TerminalKeyboard::KeyWaiting() {
    bool waiting = false;
    if (ReadDue()) {
        waiting = terminal_.KeyWaiting();
        HandOnResize();
    } else {
        waiting = terminal_.KeyRead();
    }
    return terminal_.InputEnded() ? !endRead_ : waiting;
}

std::uint16_t TerminalKeyboard::ReadKey() {
    if (!terminal_.InputEnded()) return terminal_.ReadKey();
    endRead_ = true;
    return os::kKeyEsc;
}

bool TerminalKeyboard::EscTyped() {
    bool esc = false;
    while (terminal_.KeyWaiting()) esc = terminal_.ReadKey() == os::kKeyEsc || esc;
    HandOnResize();
    return esc || terminal_.InputEnded();
}

std::uint16_t TerminalKeyboard::WaitForKey() {
    bool arrived = false;
    while (!arrived) {
        arrived = terminal_.KeyArrivesWithin(kWaitMs);
        HandOnResize();
    }
    return ReadKey();
}

}  // namespace ui
