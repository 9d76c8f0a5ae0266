#pragma once
// A small modal dialog of texts, the buttons "Abbrechen" and "~O~k" and a cluster of radio
// buttons, centred on the screen. The focus starts on the choice; Tab goes on to
// "Abbrechen", then to "~O~k".
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/core/geometry.h"
#include "program/commands/command_context.h"

namespace input {

struct ChoiceDialogLayout {
    struct Text {
        ui::Rect bounds;
        std::string text;
    };
    ui::Rect passed;  // what goes to CenterDialogBounds: only its size counts
    std::string title;
    std::vector<Text> texts;
    ui::Rect cancel, ok, choice;  // in the dialog, its frame at row 0 and column 0
    std::vector<std::string> items;
};

// The item chosen when the user leaves with Ok; nothing on Cancel, Esc or closing.
std::optional<int> RunChoiceDialog(const program::CommandContext& context,
                                   const ChoiceDialogLayout& layout, int preset);

}  // namespace input
