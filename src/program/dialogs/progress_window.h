#pragma once
// The "AUSFÜHRUNG" window that stands while the engine works: the matches, the method and
// the Esc hint for a reduction, or only "Bitte warten !" for printing and winner
// determination. While a printout waits for a key at a page break, the window says which
// page comes next and which keys go on, go on without another wait or end the printout;
// while the maximum method searches, the size it tries, the sizes it has ruled out and the
// time so far; while the improvement run searches, its best covering so far, the bound below
// which none can be, and the time so far.
#include <optional>

#include "engine/call/page_break_display.h"
#include "engine/call/search_display.h"
#include "platform/ui/views/window.h"
#include "program/state/edited_system.h"

namespace program {

struct CommandContext;

enum class ProgressLayout {
    kReduction,    // the system, the method and the Esc hint
    kWaitOnly,     // only "Bitte warten !", or a printout's page-break wait
    kImprovement,  // the improvement run: its best covering, bound and time, Enter and Esc
};

class ProgressWindow : public ui::Window,
                       public engine::PageBreakDisplay,
                       public engine::SearchDisplay {
public:
    ProgressWindow(const ui::Rect& bounds, const EditedSystem& system, ProgressLayout layout);
    void Draw() override;
    // Centred again on a screen of a new size (a terminal resized while the engine works),
    // as it was placed when it opened.
    void CalcBounds(ui::Rect& bounds, ui::Point delta) const override;
    void WaitingForPage(int page) override;
    void GoingOn() override;
    void ShowSearch(const engine::SearchState& state) override;

private:
    void DrawWaitOnly();
    void DrawImprovement();
    // In the free rows around "Bitte warten !".
    void DrawSearch(int mid);
    // The text in the row, placed across the window as "Bitte warten !" is.
    void WriteAcross(int row, std::string_view text, ui::Attr attr);

    const EditedSystem& system_;
    ProgressLayout layout_;
    std::optional<int> waitingPage_;  // the page the printout waits to print
    std::optional<engine::SearchState> search_;
};

// Builds the window of the layout for the system being edited and inserts it into the
// desktop, drawn at once. The window, or null when the memory budget refused it; the caller
// closes it with the close command when the engine has returned.
ProgressWindow* OpenProgressWindow(const CommandContext& context, ProgressLayout layout);

}  // namespace program
