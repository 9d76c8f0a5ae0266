#include "program/dialogs/outcome_input_line.h"

#include <algorithm>
#include <array>

#include "engine/system/draw_key.h"
#include "platform/ui/core/keys.h"
#include "program/dialogs/beep_error.h"

namespace program {
namespace {

// Keys without a character that keep their usual meaning.
constexpr std::array<std::uint16_t, 9> kEditingKeys = {
    ui::keys::kShiftTab, ui::keys::kIns,  ui::keys::kDel,  ui::keys::kHome, ui::keys::kEnd,
    ui::keys::kUp,       ui::keys::kDown, ui::keys::kLeft, ui::keys::kRight};
constexpr unsigned kRefusalToneMs = 5;

// A key the line takes as it is: an outcome, a control character or an editing key.
bool TakenAsItIs(const ui::Event& event, std::uint8_t c) {
    return engine::IsOutcomeKey(static_cast<char>(c)) || (c >= 1 && c <= 31) ||
           std::find(kEditingKeys.begin(), kEditingKeys.end(), event.keyCode) != kEditingKeys.end();
}

}  // namespace

// Both references are kept, so the system and the speaker must outlive the input line. The draw
// character is read from the system at each key, so a change to it counts from the next key on.
OutcomeInputLine::OutcomeInputLine(const ui::Rect& bounds, int maxLength,
                                   const program::EditedSystem& system, os::Speaker& speaker)
    : InputLine(bounds, maxLength), system_(system), speaker_(speaker) {}

void OutcomeInputLine::HandleEvent(ui::Event& event) {
    if (event.what == ui::EventType::kKeyDown) {
        std::uint8_t c = event.CharCode();
        if (engine::IsDrawKey(static_cast<char>(c))) {
            event.keyCode = static_cast<std::uint16_t>(
                (event.keyCode & 0xFF00) | static_cast<std::uint8_t>(system_.drawCharacter));
        } else if (!TakenAsItIs(event, c)) {
            SoundErrorTone(speaker_, kRefusalToneMs);
            ClearEvent(event);
            return;
        }
    }
    InputLine::HandleEvent(event);
}

}  // namespace program
