#include "program/dialogs/progress_window.h"

#include <array>
#include <cstdio>

#include "platform/os/cp437.h"
#include "program/commands/command_context.h"
#include "program/dialogs/dialog_bounds.h"

namespace program {
namespace {

constexpr std::array<std::string_view, 5> kMethodNames = {
    "MINUS1 Schnellverfahren", "MINUS1 Maximalverfahren", "MINUS2-Verfahren",
    "Permutationssysteme",     "Grundtipsysteme",
};
constexpr int kDesktopRows = 23;

}  // namespace

ProgressWindow::ProgressWindow(const ui::Rect& bounds, const ProgramState& state)
    : Window(bounds, std::string("AUSFÜHRUNG"_cp437), kNoNumber, ui::SchemeKind::kGray),
      state_(state) {}

void ProgressWindow::Draw() {
    Window::Draw();
    int w = Size().x;
    int h = Size().y;
    int mid = h / 2;
    ui::Attr text = Color(ui::Role::kWindowText);
    ui::Attr wait = Color(ui::Role::kWindowHighlight);
    if (!state_.detailedProgress) {
        WriteStr((w - 14) / 2 + 1, mid, "Bitte warten !", wait);
        return;
    }
    const program::EditedSystem& system = state_.system;
    int n = system.matchCount;
    int first = (h - n) / 2 - 1;
    for (int i = 1; i <= n; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%2d. ", i);
        WriteStr(6, first + i, number + system.MatchCoverageText(i), text);
    }
    WriteStr(18, mid - 4, "Kürzung :"_cp437, text);
    WriteStr(18, mid - 3, kMethodNames[engine::MethodIndex(system.method)], text);
    WriteStr(20, mid, "Bitte warten !", wait);
    WriteStr(18, mid + 3, "<ESC-Taste für Abbruch>"_cp437, Color(ui::Role::kWindowHint));
}

void OpenProgressWindow(const CommandContext& context) {
    const ProgramState& state = context.state;
    int top = 10;
    int bottom = 17;
    if (state.detailedProgress) {
        int n = state.system.matchCount;
        top = (kDesktopRows - (n + 4)) / 2;
        bottom = std::max(top + n + 4, top + 13);
    }
    ui::Rect bounds = CenterDialogBounds(state, 18, static_cast<std::int16_t>(top), 62,
                                         static_cast<std::int16_t>(bottom));
    context.app.Desktop().Insert(std::make_unique<ProgressWindow>(bounds, state));
}

}  // namespace program
