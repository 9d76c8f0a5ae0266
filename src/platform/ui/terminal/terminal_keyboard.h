#pragma once
// Keyboard polling for long computations, on the terminal's own input.
#include "platform/os/keyboard.h"
#include "platform/ui/terminal/terminal_screen.h"

namespace ui {

class TerminalKeyboard : public os::Keyboard {
public:
    explicit TerminalKeyboard(TerminalScreen& terminal) : terminal_(terminal) {}
    bool keyWaiting() override { return terminal_.keyWaiting(); }
    std::uint16_t readKey() override { return terminal_.readKey(); }

private:
    TerminalScreen& terminal_;
};

}  // namespace ui
