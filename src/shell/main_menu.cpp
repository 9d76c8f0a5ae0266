#include "shell/main_menu.h"

#include "platform/os/cp437.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/core/keys.h"
#include "program/commands/commands.h"

namespace shell {
namespace {

// Nothing checks the shown key text against the key code, so a changed shortcut needs both
// arguments changed. Entries without a shortcut pass an empty text and 0.
ui::MenuItem Item(std::string_view text, std::string_view keyText, std::uint16_t key,
                  std::uint16_t command) {
    return {std::string(text), std::string(keyText), key, command};
}

}  // namespace

ui::Menu MainMenu() {
    using namespace ui::keys;
    return {
        {"~-~", {Item("~I~nfo über"_cp437, "F2", kF2, program::cm::kInfo)}},
        {"~D~atei", {Item("~B~eenden", "Alt-X", kAltX, ui::cm::kQuit)}},
        {"~F~enster",
         {
             Item("~E~ingeben", "F3", kF3, program::cm::kEingeben),
             Item("~A~endern", "F4", kF4, program::cm::kAendern),
             Item("A~u~swaehlen", "F5", kF5, program::cm::kAuswaehlen),
             Item("~V~erbessern", "F9", kF9, program::cm::kVerbessern),
             ui::MenuItem::Separator(),
             Item("~G~rundfenster", "Alt-G", kAltG, program::cm::kGrundfenster),
             ui::MenuItem::Separator(),
             Item("~T~ipreihen", "F6", kF6, program::cm::kTipreihen),
             Item("~D~rucken", "Strg-F6", kCtrlF6, program::cm::kDrucken),
             Item("Ge~w~innermittlung", "F7", kF7, program::cm::kGewinnermittlung),
             Item("Ga~r~antie", "F8", kF8, program::cm::kGarantie),
             Item("E~x~portieren...", "Alt-E", kAltE, program::cm::kExportieren),
         }},
        {"~O~ptionen",
         {
             Item("~A~nzahl Spiele...", "", 0, program::cm::kAnzahlSpiele),
             Item("~N~ullzeichen...", "", 0, program::cm::kNullzeichen),
             Item("~E~insatz...", "", 0, program::cm::kEinsatz),
             ui::MenuItem::Separator(),
             Item("Einstellung ~l~aden", "", 0, program::cm::kEinstellungLaden),
             Item("Einstellung ~s~peichern", "", 0, program::cm::kEinstellungSpeichern),
             Item("Au~t~ospeichern...", "", 0, program::cm::kAutospeichern),
         }},
        {"~H~ilfe", {Item("~H~ilfe", "F1", kF1, program::cm::kHilfe)}},
    };
}

std::vector<ui::StatusItem> MainStatusItems() {
    // Alt-X stands here and under "~D~atei" with the same key and command; the two have to be
    // changed together.
    return {
        {"~Alt-X~ Beenden", ui::keys::kAltX, ui::cm::kQuit},
        {std::string("~Alt-F3~ Schließen"_cp437), ui::keys::kAltF3, ui::cm::kClose},
    };
}

}  // namespace shell
