#pragma once
// An input line for outcomes: it takes "1", "2" and the draw keys "0", "x", "X" (entered
// as the current draw character), control characters and the editing and cursor keys;
// every other key gives a short error tone and is dropped.
#include "input/system_spec.h"
#include "platform/os/speaker.h"
#include "platform/ui/input_line.h"

namespace shell {

class OutcomeInputLine : public ui::InputLine {
public:
    OutcomeInputLine(const ui::Rect& bounds, int maxLength, const input::SystemSpec& system,
                     os::Speaker& speaker);

    void handleEvent(ui::Event& event) override;

private:
    const input::SystemSpec& system_;
    os::Speaker& speaker_;
};

}  // namespace shell
