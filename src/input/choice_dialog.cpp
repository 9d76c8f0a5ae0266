#include "input/choice_dialog.h"

#include <memory>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/radio_buttons.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/views/dialog.h"
#include "program/dialog_bounds.h"

namespace input {

std::optional<int> RunChoiceDialog(const program::CommandContext& context,
                                   const ChoiceDialogLayout& layout, int preset) {
    auto coordinate = [](int value) { return static_cast<std::int16_t>(value); };
    const ui::Rect& passed = layout.passed;
    ui::Rect bounds =
        program::CenterDialogBounds(context.state, coordinate(passed.a.x), coordinate(passed.a.y),
                                    coordinate(passed.b.x), coordinate(passed.b.y));
    auto dialog = std::make_unique<ui::Dialog>(bounds, layout.title);
    for (const ChoiceDialogLayout::Text& text : layout.texts)
        dialog->Insert(std::make_unique<ui::StaticText>(text.bounds, text.text));
    // The order of insertion is the Tab order.
    dialog->Insert(
        std::make_unique<ui::Button>(layout.cancel, "Abbrechen", ui::cm::kCancel, false));
    dialog->Insert(std::make_unique<ui::Button>(layout.ok, "~O~k", ui::cm::kOk, true));
    ui::RadioButtons* choice =
        dialog->Insert(std::make_unique<ui::RadioButtons>(layout.choice, layout.items));
    choice->SetValue(preset);

    ui::Desktop& desktop = context.app.Desktop();
    ui::Dialog* shown = desktop.Insert(std::move(dialog));
    if (!shown) return std::nullopt;  // no memory for it: as if cancelled
    std::uint16_t result = context.app.ExecView(*shown);
    int chosen = choice->Value();
    desktop.Destroy(shown);
    if (result != ui::cm::kOk) return std::nullopt;
    return chosen;
}

}  // namespace input
