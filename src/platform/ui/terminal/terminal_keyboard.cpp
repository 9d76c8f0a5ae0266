/*
 * Chooses for each poll between reading the terminal and looking only at keys already read, and
 * turns the end of the input into a single Esc.
 */
#include "platform/ui/terminal/terminal_keyboard.h"

namespace ui {

bool TerminalKeyboard::ReadDue() {
    if (polls_++ % kPollsPerClockLook != 0) return false;
    const auto now = now_();
    if (now - lastRead_ < kReadInterval) return false;
    lastRead_ = now;
    return true;
}

bool TerminalKeyboard::KeyWaiting() {
    const bool waiting = ReadDue() ? terminal_.KeyWaiting() : terminal_.KeyRead();
    // The poll above must come first: its read may be what discovers the end of the input.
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
    return esc || terminal_.InputEnded();
}

std::uint16_t TerminalKeyboard::WaitForKey() {
    while (!terminal_.KeyArrivesWithin(kWaitMs)) {
    }
    return ReadKey();
}

}  // namespace ui
