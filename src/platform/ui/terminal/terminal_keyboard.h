#pragma once
// Keyboard polling for long computations, on the terminal's own input. Reading the terminal
// is a system call, dearer than many steps of a computation that polls between its steps;
// so the terminal is read at most every few milliseconds, and in between only the keys
// already read are looked at. A key is still noticed within a fraction of a second. The end
// of the terminal's input reads as one Esc, whatever was typed before it: the computation
// stops as the user would stop it, and the program then ends as after a hang-up. A change
// of the terminal's size that the computation's polls or waits read goes at once to the
// one who lays out the screen, so that the screen is drawn for the new size while the
// computation goes on.
#include <chrono>
#include <functional>
#include <utility>

#include "platform/os/keyboard.h"
#include "platform/ui/terminal/polled_input.h"

namespace ui {

class TerminalKeyboard : public os::Keyboard {
public:
    using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;
    using ResizeHandler = std::function<void(Point size)>;
    // The clock that times the reads is the steady clock unless a test gives its own.
    explicit TerminalKeyboard(PolledInput& terminal,
                              SteadyClock now = std::chrono::steady_clock::now)
        : terminal_(terminal), now_(std::move(now)) {}
    bool KeyWaiting() override;
    std::uint16_t ReadKey() override;
    // Waits on the terminal itself, so that a terminal gone meanwhile ends the program as
    // it does in the event loop instead of leaving it waiting for ever.
    std::uint16_t WaitForKey() override;
    // For a wait that looks only now and then (on a print service that does not answer):
    // takes the keys typed meanwhile from the terminal itself; true when Esc was among
    // them, or when the input has ended. The other keys are dropped, as the polls of a
    // computation drop them.
    bool EscTyped();
    // Who takes a change of size from now on; none: it waits for the event loop.
    void OnResize(ResizeHandler resize) { resize_ = std::move(resize); }

private:
    static constexpr std::chrono::milliseconds kReadInterval{5};
    // Even the clock is looked at only once in so many polls.
    static constexpr unsigned kPollsPerClockLook = 16;
    static constexpr int kWaitMs = 1000;  // one wait on the terminal, then another

    // Whether this poll reads the terminal.
    bool ReadDue();
    // Hands on a change of size among what has been read.
    void HandOnResize();

    PolledInput& terminal_;
    SteadyClock now_;
    ResizeHandler resize_;
    unsigned polls_ = 0;
    std::chrono::steady_clock::time_point lastRead_{};
    bool endRead_ = false;  // the Esc that stands for the end of the input has been read
};

}  // namespace ui
