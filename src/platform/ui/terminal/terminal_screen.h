#pragma once
// The terminal, through the curses library: the screen the application draws on and the
// input it reads. Taking the terminal sets raw input (Ctrl-C is an ordinary key), turns on
// the mouse and shows code page 437 through Unicode, in a C locale too. While waiting for
// input it sleeps until the next second of the clock begins. A signal that ends the
// program gives the terminal back first; input at its end (the terminal is gone, or was
// never there) gives it back and ends the program as a hang-up does: at once where the
// program waits for input, and after the computation has stopped where one polls.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/core/events.h"
#include "platform/ui/core/screen.h"
#include "platform/ui/terminal/double_click.h"
#include "platform/ui/terminal/pending_input.h"
#include "platform/ui/terminal/polled_input.h"
#include "platform/ui/terminal/terminal_colors.h"

namespace ui {

class TerminalScreen : public Screen, public EventSource, public PolledInput {
public:
    TerminalScreen();
    ~TerminalScreen() override;
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    // Gives the terminal back in its former state; later calls do nothing.
    void Restore();

    Point Size() const override;
    void Show(const CellGrid& cells, std::optional<Point> cursor) override;
    Event Next(bool wait) override;

    bool KeyWaiting() override;
    bool KeyArrivesWithin(int timeoutMs) override;
    bool KeyRead() const override { return pending_.KeyWaiting(); }
    bool InputEnded() const override { return inputEnded_; }
    std::uint16_t ReadKey() override;
    std::optional<Point> TakeResize() override { return pending_.TakeResize(); }
    void Bell();

private:
    // One piece of input: an event (nothing for input that means nothing to us), or no
    // value when none arrived within the timeout.
    std::optional<Event> Read(int timeoutMs);
    Event Translate(int kind, unsigned input);
    Event MouseEvent();
    void ReadAvailable();
    void RegisterSequences();
    // When the input has ended: ends the program as after a hang-up.
    void EndAtTheEndOfInput();
    [[noreturn]] void EndAsAfterHangUp();

    bool active_ = false;
    bool inputEnded_ = false;
    bool buttonDown_ = false;
    bool cursorShown_ = true;
    ColorDepth depth_ = ColorDepth::kMonochrome;
    ColorPairs pairs_{0};
    DoubleClicks doubleClicks_;
    std::vector<std::string> sequences_;  // registered escape sequences, by key code
    int firstOwnCode_ = 0;                // the key code of the first of them
    PendingInput pending_;
    CellGrid shown_;
};

}  // namespace ui
