#pragma once
// Keyboard polling for long computations, on the terminal's own input.
#include "platform/os/keyboard.h"
#include "platform/ui/terminal/terminal_screen.h"

namespace ui {

class TerminalKeyboard : public os::Keyboard {
public:
    explicit TerminalKeyboard(TerminalScreen& terminal) : terminal_(terminal) {}
    bool KeyWaiting() override { return terminal_.KeyWaiting(); }
    std::uint16_t ReadKey() override { return terminal_.ReadKey(); }

private:
    TerminalScreen& terminal_;
};

}  // namespace ui
