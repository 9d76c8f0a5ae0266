#pragma once
// The keyboard of a run without a terminal: Ctrl-C (SIGINT) is its one key and reads as
// Esc, so that it stops a long computation as Esc does on the screens. A wait for a key
// (a printout's page break) does not wait: it goes on at once.
#include "platform/os/keyboard.h"

namespace os {

class InterruptKeyboard : public Keyboard {
public:
    // SIGINT is caught from here on, until the keyboard is destroyed.
    InterruptKeyboard();
    ~InterruptKeyboard() override;
    InterruptKeyboard(const InterruptKeyboard&) = delete;
    InterruptKeyboard& operator=(const InterruptKeyboard&) = delete;

    bool KeyWaiting() override;
    // Esc, once for every interrupt.
    std::uint16_t ReadKey() override;
    // Esc after an interrupt, otherwise Enter.
    std::uint16_t WaitForKey() override;

    // Whether an interrupt came that has not been read yet.
    static bool Interrupted();
};

}  // namespace os
