/*
 * Builds a dialog from a ChoiceDialogLayout, runs it and returns the index of the picked item.
 * Places, texts and items come from the layout, while the captions and commands of the two buttons
 * are fixed here.
 */
#include "input/choice_dialog.h"

#include <memory>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/radio_buttons.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/views/exec_dialog.h"
#include "program/dialogs/dialog_bounds.h"

namespace input {

std::optional<int> RunChoiceDialog(const program::CommandContext& context,
                                   const ChoiceDialogLayout& layout, int preset) {
    const ui::Rect& passed = layout.passed;
    auto dialog =
        program::MakeCentredDialog(context.state, passed.Width(), passed.Height(), layout.title);
    for (const ChoiceDialogLayout::Text& text : layout.texts)
        dialog->Insert(std::make_unique<ui::StaticText>(text.bounds, text.text));
    // The order of insertion is the Tab order.
    dialog->Insert(
        std::make_unique<ui::Button>(layout.cancel, "Abbrechen", ui::cm::kCancel, false));
    dialog->Insert(std::make_unique<ui::Button>(layout.ok, "~O~k", ui::cm::kOk, true));
    // Inserted last, so Tab wraps round from the choice to "Abbrechen".
    ui::RadioButtons* choice =
        dialog->Insert(std::make_unique<ui::RadioButtons>(layout.choice, layout.items));
    // The preset is an index into layout.items, counted from 0 like the result, and is not checked
    // here.
    choice->SetValue(preset);

    if (ui::ExecDialog(context.app, dialog) != ui::cm::kOk) return std::nullopt;  // also: no memory
    // The radio buttons belong to the dialog, so their value is read while it still exists.
    return choice->Value();
}

}  // namespace input
