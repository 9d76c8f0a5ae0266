#include "program/dialogs/progress_window.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/system/method_facts.h"
#include "platform/os/cp437.h"
#include "platform/ui/core/cell_grid.h"
#include "program/commands/command_context.h"
#include "program/dialogs/dialog_bounds.h"
#include "program/dialogs/search_texts.h"

namespace program {
namespace {

constexpr int kDesktopRows = 23;

}  // namespace

ProgressWindow::ProgressWindow(const ui::Rect& bounds, const EditedSystem& system,
                               ProgressLayout layout)
    : Window(bounds, std::string("AUSFÜHRUNG"_cp437), kNoNumber, ui::SchemeKind::kGray),
      system_(system),
      layout_(layout) {}

void ProgressWindow::Draw() {
    Window::Draw();
    if (layout_ == ProgressLayout::kWaitOnly) return DrawWaitOnly();
    if (layout_ == ProgressLayout::kImprovement) return DrawImprovement();
    int h = Size().y;
    int mid = h / 2;
    ui::Attr text = Color(ui::Role::kWindowText);
    ui::Attr wait = Color(ui::Role::kWindowHighlight);
    int n = system_.matchCount;
    int first = (h - n) / 2 - 1;
    for (int i = 1; i <= n; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%2d. ", i);
        WriteStr(6, first + i, number + system_.MatchCoverageText(i), text);
    }
    WriteStr(18, mid - 4, "Kürzung :"_cp437, text);
    WriteStr(18, mid - 3, engine::FactsOf(system_.method).progressName, text);
    WriteStr(20, mid, "Bitte warten !", wait);
    WriteStr(18, mid + 3, "<ESC-Taste für Abbruch>"_cp437, Color(ui::Role::kWindowHint));
    if (search_) DrawSearch(mid);
}

void ProgressWindow::CalcBounds(ui::Rect& bounds, ui::Point) const {
    // The screen's picture has its new size before the views are laid out for it.
    const ui::CellGrid* picture = Owner() ? Owner()->Canvas() : nullptr;
    if (!picture) return;
    bounds = CenterDialogBounds(ui::Rect({0, 0}, picture->Size()), 0, 0,
                                static_cast<std::int16_t>(bounds.Width()),
                                static_cast<std::int16_t>(bounds.Height()));
}

void ProgressWindow::ShowSearch(const engine::SearchState& state) {
    search_ = state;
    DrawView();
}

void ProgressWindow::DrawSearch(int mid) {
    ui::Attr text = Color(ui::Role::kWindowText);
    const SearchTexts texts = DescribeSearch(*search_);
    if (!texts.best.empty()) WriteStr(18, mid - 2, texts.best, text);
    WriteStr(18, mid - 1, texts.size, text);
    if (!texts.bound.empty()) WriteStr(18, mid + 1, texts.bound, text);
    WriteStr(18, mid + 2, texts.elapsed, text);
}

void ProgressWindow::DrawImprovement() {
    const int mid = Size().y / 2;
    const ui::Attr text = Color(ui::Role::kWindowText);
    const ui::Attr hint = Color(ui::Role::kWindowHint);
    WriteAcross(mid - 4, "Verbessern der letzten Kürzung"_cp437, text);
    WriteAcross(mid, "Bitte warten !", Color(ui::Role::kWindowHighlight));
    WriteAcross(mid + 3, "<Enter-Taste übernimmt die beste>"_cp437, hint);
    WriteAcross(mid + 4, "<ESC-Taste für Abbruch>"_cp437, hint);
    if (!search_) return;
    const SearchTexts texts = DescribeSearch(*search_);
    WriteStr(12, mid - 2, texts.size, text);
    WriteStr(12, mid + 1, texts.bound, text);
    WriteStr(12, mid + 2, texts.elapsed, text);
}

void ProgressWindow::WaitingForPage(int page) {
    waitingPage_ = page;
    DrawView();
}

void ProgressWindow::GoingOn() {
    waitingPage_.reset();
    DrawView();
}

void ProgressWindow::DrawWaitOnly() {
    int mid = Size().y / 2;
    ui::Attr wait = Color(ui::Role::kWindowHighlight);
    if (!waitingPage_) return WriteAcross(mid, "Bitte warten !", wait);
    WriteAcross(mid - 1, "Druckpause vor Seite " + std::to_string(*waitingPage_), wait);
    WriteAcross(mid, "Weiter mit beliebiger Taste", Color(ui::Role::kWindowText));
    WriteAcross(mid + 1, "Abbruch mit A oder ESC", Color(ui::Role::kWindowHint));
    WriteAcross(mid + 2, std::string("Rest ohne Halt mit ") + engine::kPrintRestKey,
                Color(ui::Role::kWindowText));
}

void ProgressWindow::WriteAcross(int row, std::string_view text, ui::Attr attr) {
    // Takes one byte per column, so the text must be in a single-byte encoding. In a window 44
    // wide, the 14 characters of "Bitte warten !" start at column 30 / 2 + 1 = 16.
    WriteStr((Size().x - static_cast<int>(text.size())) / 2 + 1, row, text, attr);
}

ProgressWindow* OpenProgressWindow(const CommandContext& context, ProgressLayout layout) {
    const ProgramState& state = context.state;
    int top = 10;
    int bottom = 17;
    if (layout == ProgressLayout::kImprovement) {
        top = 5;
        bottom = 18;
    }
    if (layout == ProgressLayout::kReduction) {
        int n = state.system.matchCount;
        top = (kDesktopRows - (n + 4)) / 2;
        bottom = std::max(top + n + 4, top + 13);
    }
    ui::Rect bounds = CenterDialogBounds(state, 18, static_cast<std::int16_t>(top), 62,
                                         static_cast<std::int16_t>(bottom));
    return context.app.Desktop().Insert(
        std::make_unique<ProgressWindow>(bounds, state.system, layout));
}

}  // namespace program
