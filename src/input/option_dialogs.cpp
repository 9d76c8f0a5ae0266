#include "input/option_dialogs.h"

#include <cstdio>

#include "engine/output/stake.h"
#include "input/choice_dialog.h"
#include "input/settings_file.h"
#include "platform/os/cp437.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_line.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/core/commands.h"
#include "program/dialogs/dialog_bounds.h"
#include "program/dialogs/run_until_valid.h"
#include "program/viewers/report_window.h"

namespace input {
namespace {

// The automatic save after an option changed.
void Autosave(const program::CommandContext& context) {
    if (context.state.autosaveOption == program::kAutosaveOn) SaveSettings(context, false);
}

ChoiceDialogLayout MatchCountLayout() {
    // The "\x03" stands apart from the text because the "A" after it is a hex digit and would be
    // read into the escape.
    ChoiceDialogLayout layout{{22, 3, 58, 21},
                              "ANZAHL DER SPIELE",
                              {{{2, 2, 35, 3},
                                "\x03"
                                "Auswahl der Anzahl der Spiele"}},
                              {18, 10, 31, 12},
                              {18, 7, 31, 9},
                              {8, 3, 13, 16},
                              {}};
    // Entry k - 1 stands for k matches; the numbers to its left label it.
    for (int k = 1; k <= engine::kMaxMatches; ++k) {
        char number[3];
        std::snprintf(number, sizeof number, "%2d", k);
        // Row k + 2 puts number 1 on row 3 and number 13 on row 15, level with the item rows,
        // which start at 3.
        layout.texts.push_back({{5, k + 2, 8, k + 3}, number});
        layout.items.push_back(" ");
    }
    return layout;
}

ChoiceDialogLayout DrawCharacterLayout() {
    return {{15, 5, 65, 16},
            "NULLZEICHEN",
            {{{7, 2, 43, 4},
              std::string("\x03"
                          "Auswahl des verwendeten Zeichens für"
                          "\x0D\x03"
                          "die unentschiedenen Spiele"_cp437)}},
            {28, 8, 43, 10},
            {7, 8, 22, 10},
            {18, 5, 33, 7},
            {"~0~-Zeichen", "~X~-Zeichen"}};
}

// AutosaveDialog stores the item index unchanged as the option, so the order of the two captions
// is bound to the values of kAutosaveOn and kAutosaveOff.
ChoiceDialogLayout AutosaveLayout() {
    return {{15, 6, 65, 16},
            "AUTOSPEICHERN",
            {{{7, 2, 43, 3},
              "\x03"
              "Letzte Einstellung immer speichern ?"}},
            {28, 7, 43, 9},
            {7, 7, 22, 9},
            {20, 4, 30, 6},
            {"~J~a", "~N~ein"}};
}

constexpr std::string_view kStakeRefusal =
    "\x03"
    "Der Einsatz je Reihe ist ein\r"
    "\x03"
    "Betrag von 0,01 bis 99,99 EUR.";

}  // namespace

void MatchCountDialog(const program::CommandContext& context) {
    program::EditedSystem& system = context.state.system;
    std::optional<int> entry = RunChoiceDialog(context, MatchCountLayout(), system.matchCount - 1);
    if (!entry) return;
    auto count = static_cast<std::uint16_t>(*entry + 1);
    if (count != system.matchCount) {
        context.state.lastResult.valid = false;
        program::CloseReportWindows(context.app.Desktop());
    }
    system.matchCount = count;  // matches coming back bring their old coverage
    system.DeriveMultiWayData();
    Autosave(context);
}

void DrawCharacterDialog(const program::CommandContext& context) {
    program::EditedSystem& system = context.state.system;
    std::optional<int> item = RunChoiceDialog(context, DrawCharacterLayout(), system.DrawItem());
    if (!item) return;
    // Index 1 is the second caption of DrawCharacterLayout; reordering the captions there would
    // swap the characters here.
    system.ChangeDrawCharacter(*item == 1 ? 'X' : '0');
    Autosave(context);
}

void StakeDialog(const program::CommandContext& context) {
    auto dialog = program::MakeCentredDialog(context.state, 50, 10, "EINSATZ");
    dialog->Insert(std::make_unique<ui::StaticText>(ui::Rect(7, 2, 43, 3),
                                                    "\x03"
                                                    "Einsatz je Tipreihe"));
    auto* field = dialog->Insert(std::make_unique<ui::InputLine>(ui::Rect(20, 4, 29, 5), 7));
    dialog->Insert(std::make_unique<ui::Label>(ui::Rect(9, 4, 19, 5), "~B~etrag", field));
    dialog->Insert(std::make_unique<ui::StaticText>(ui::Rect(30, 4, 34, 5), "EUR"));
    dialog->Insert(
        std::make_unique<ui::Button>(ui::Rect(28, 7, 43, 9), "Abbrechen", ui::cm::kCancel, false));
    dialog->Insert(std::make_unique<ui::Button>(ui::Rect(7, 7, 22, 9), "~O~k", ui::cm::kOk, true));
    field->Select();

    std::string typed = engine::EuroText(context.state.stakeCents);
    std::uint16_t stake = context.state.stakeCents;
    const bool taken = program::RunUntilAccepted(
        context, dialog, [&] { field->SetData(typed); },
        [&]() -> std::optional<std::string> {
            typed = field->Data();
            const std::optional<engine::Cents> cents = engine::ReadEuroAmount(typed);
            if (!cents || !engine::IsStake(*cents)) return std::string(kStakeRefusal);
            stake = static_cast<std::uint16_t>(*cents);
            return std::nullopt;
        });
    if (!taken) return;
    context.state.stakeCents = stake;
    Autosave(context);
}

void AutosaveDialog(const program::CommandContext& context) {
    std::optional<int> item =
        RunChoiceDialog(context, AutosaveLayout(), context.state.autosaveOption);
    if (!item) return;
    context.state.autosaveOption = static_cast<std::uint16_t>(*item);
    SaveSettings(context, false);  // also when just switched off, so the file keeps the choice
}

}  // namespace input
