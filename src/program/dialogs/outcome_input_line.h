#pragma once
// An input line for outcomes: it takes "1", "2" and the draw keys "0", "x", "X" (entered
// as the current draw character), control characters and the editing and cursor keys;
// every other key gives a short error tone and is dropped.
#include "platform/os/speaker.h"
#include "platform/ui/controls/input_line.h"
#include "program/state/edited_system.h"

namespace program {

class OutcomeInputLine : public ui::InputLine {
public:
    OutcomeInputLine(const ui::Rect& bounds, int maxLength, const program::EditedSystem& system,
                     os::Speaker& speaker);

    void HandleEvent(ui::Event& event) override;

private:
    const program::EditedSystem& system_;
    os::Speaker& speaker_;
};

}  // namespace program
