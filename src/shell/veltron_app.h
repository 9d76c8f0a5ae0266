#pragma once
// The application object: the window system's application with the program's menu bar and
// status line, the clock and the free-memory display, the base window, and the dispatch of
// the program's commands.
#include "platform/ui/views/application.h"
#include "program/commands/command_context.h"
#include "shell/free_memory_view.h"
#include "shell/time_view.h"

namespace shell {

class VeltronApp : public ui::Application {
public:
    VeltronApp(program::ProgramState& state, ui::Screen& screen, ui::EventSource& events,
               program::Devices devices);

    // The last step of building the application, before the event loop runs: the match
    // input dialog as its menu command opens it, blank with autosave off ("~E~ingeben"),
    // showing the saved system with autosave on ("~A~endern"), and the run after it.
    void OpenFirstEntry();

    // What the program's commands work with.
    const program::CommandContext& CommandContext() const { return context_; }

    void HandleEvent(ui::Event& event) override;

protected:
    void Idle() override;
    void Resized() override;

private:
    TimeView* timeView_ = nullptr;
    FreeMemoryView* freeMemoryView_ = nullptr;
    program::CommandContext context_;
};

}  // namespace shell
