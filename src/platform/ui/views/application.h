#pragma once
// The application: the root of the view tree, with the menu bar in the top row, the status
// line in the bottom row and the desktop between them. It owns the picture of the screen
// and the queue of put events. Run() loops: get an event, handle it, redraw; when there is
// no event, the idle work runs and the next wait sleeps until input or the next second.
// ExecView() runs one view modally in the same way and returns the command that ended it.
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/core/cell_grid.h"
#include "platform/ui/core/screen.h"
#include "platform/ui/views/desktop.h"
#include "platform/ui/views/menu_bar.h"
#include "platform/ui/views/status_line.h"

namespace ui {

class Application : public Group {
public:
    // The budget (may be null) is charged for every view inserted into the tree.
    Application(Screen& screen, EventSource& events, os::HeapBudget* budget, Menu menu,
                std::vector<StatusItem> statusItems);

    ui::Desktop& Desktop() { return *desktop_; }
    ui::MenuBar& MenuBar() { return *menuBar_; }

    void Run();
    std::uint16_t ExecView(View& view);
    // The next event: what was put first, then the source's; a resize is carried out here.
    Event GetEvent();
    // Everything drawn again and the screen brought up to date.
    void Redraw();
    // The whole tree takes the screen's new size and is drawn again: GetEvent does it for a
    // resize event, a computation's keyboard polls for a change of size they read.
    void Resize(Point size);

    void HandleEvent(Event& event) override;
    CellGrid* Canvas() override { return &canvas_; }
    void Flush() override;
    void Post(const Event& event) override { pending_.push_back(event); }
    os::HeapBudget* HeapBudget() override { return budget_; }

protected:
    // Runs whenever no event is waiting.
    virtual void Idle() {}
    // After the whole tree has taken a new screen size.
    virtual void Resized() {}

private:
    std::optional<Point> CursorPosition() const;

    Screen& screen_;
    EventSource& events_;
    os::HeapBudget* budget_;
    CellGrid canvas_;
    std::deque<Event> pending_;
    bool waitForInput_ = false;  // the last read found nothing, so the next one may sleep
    bool quitting_ = false;
    ui::Desktop* desktop_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    ui::MenuBar* menuBar_ = nullptr;
};

}  // namespace ui
