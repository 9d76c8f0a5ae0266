#include "program/outcome_input_line.h"

#include <algorithm>
#include <array>

#include "program/beep_error.h"

namespace program {
namespace {

// Keys without a character that keep their usual meaning: Shift-Tab, Ins, Del, Home, End
// and the four cursor keys, by scan code.
constexpr std::array<std::uint8_t, 9> kEditingScans = {0x0F, 0x52, 0x53, 0x47, 0x4F,
                                                       0x48, 0x50, 0x4B, 0x4D};
constexpr unsigned kRefusalToneMs = 5;

}  // namespace

OutcomeInputLine::OutcomeInputLine(const ui::Rect& bounds, int maxLength,
                                   const program::EditedSystem& system, os::Speaker& speaker)
    : InputLine(bounds, maxLength), system_(system), speaker_(speaker) {}

void OutcomeInputLine::HandleEvent(ui::Event& event) {
    if (event.what == ui::EventType::kKeyDown) {
        std::uint8_t c = event.CharCode();
        if (c == '0' || c == 'x' || c == 'X') {
            event.keyCode = static_cast<std::uint16_t>(
                (event.keyCode & 0xFF00) | static_cast<std::uint8_t>(system_.drawCharacter));
        } else if (c == '1' || c == '2' || (c >= 1 && c <= 31)) {
            // taken as it is
        } else if (c == 0 && std::find(kEditingScans.begin(), kEditingScans.end(),
                                       event.ScanCode()) != kEditingScans.end()) {
            // taken as it is
        } else {
            SoundErrorTone(speaker_, kRefusalToneMs);
            ClearEvent(event);
            return;
        }
    }
    InputLine::HandleEvent(event);
}

}  // namespace program
