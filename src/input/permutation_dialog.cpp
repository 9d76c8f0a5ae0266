#include "input/permutation_dialog.h"

#include "input/method_dialog_parts.h"
#include "input/permutation_input.h"
#include "platform/os/cp437.h"
#include "platform/ui/controls/input_line.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/static_text.h"
#include "program/dialogs/run_until_valid.h"

namespace input {

bool PermutationDialog(const program::CommandContext& context) {
    program::ProgramState& state = context.state;
    std::unique_ptr<ui::Dialog> dialog =
        MakeMethodDialog(state, 60, 18, "PERMUTATIONSTIPBILD", {24, 3, 58, 4});
    dialog->Insert(std::make_unique<ui::StaticText>(ui::Rect(20, 6, 56, 8),
                                                    "\x03"
                                                    "Das Tipbild bezieht sich nur\r"
                                                    "\x03"
                                                    "auf die Mehrwege."));
    const std::array<std::string, 3> captions = {"~H~eimsiege", "~U~nentschieden",
                                                 std::string("~A~uswärtssiege"_cp437)};
    std::array<ui::InputLine*, 3> fields{};
    for (int i = 0; i < 3; ++i) {
        fields[i] = dialog->Insert(std::make_unique<ui::InputLine>(
            ui::Rect(43, 9 + i, 47, 10 + i), static_cast<int>(kPermutationFieldLength)));
        dialog->Insert(
            std::make_unique<ui::Label>(ui::Rect(27, 9 + i, 42, 10 + i), captions[i], fields[i]));
    }
    InsertCancelAndOk(*dialog, 14);
    fields[0]->Select();

    PermutationTexts texts;
    return program::RunUntilValid(
        context, dialog,
        [&] {
            for (int i = 0; i < 3; ++i) fields[i]->SetData(texts[i]);
        },
        [&] {
            for (int i = 0; i < 3; ++i) texts[i] = fields[i]->Data();
            return ValidatePermutationInput(state.system, texts);
        });
}

}  // namespace input
