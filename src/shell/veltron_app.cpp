/*
 * Assembles the application and turns command events into handler calls. The constructor inserts
 * the two displays and opens the base window with the same context the handlers later receive.
 * After that, commands arrive in HandleEvent, and Idle keeps the displays current.
 */
#include "shell/veltron_app.h"

#include "program/commands/commands.h"
#include "shell/base_window.h"
#include "shell/command_table.h"
#include "shell/main_menu.h"

namespace shell {

VeltronApp::VeltronApp(program::ProgramState& state, ui::Screen& screen, ui::EventSource& events,
                       program::Devices devices)
    : Application(screen, events, &state.heap, MainMenu(), MainStatusItems()),
      context_{*this, state, devices} {
    state.screenExtent = Extent();
    int w = Size().x;
    int h = Size().y;
    // Insert takes over the view; the pointer kept here does not own it. On a screen 80 wide the
    // clock covers columns 71 to 79.
    timeView_ = Insert(std::make_unique<TimeView>(ui::Rect(w - 9, 0, w, 1), devices.clock));
    freeMemoryView_ =
        Insert(std::make_unique<FreeMemoryView>(ui::Rect(w - 25, h - 1, w - 1, h), state.heap));
    // Filled in before the base window is opened, since that call already works with the context.
    context_.memoryView = freeMemoryView_;
    OpenBaseWindow(context_);
}

void VeltronApp::OpenFirstEntry() {
    const bool autosave = context_.state.autosaveOption == program::kAutosaveOn;
    HandlerFor(autosave ? program::cm::kAendern : program::cm::kEingeben)(context_);
}

void VeltronApp::HandleEvent(ui::Event& event) {
    // The window system goes first; only a command it leaves in the event is looked up below.
    Application::HandleEvent(event);
    if (event.what != ui::EventType::kCommand || !program::cm::IsProgramCommand(event.command))
        return;
    if (CommandHandler handler = HandlerFor(event.command)) handler(context_);
    // Cleared even when no handler was found, so a program command is used up here either way.
    ClearEvent(event);
}

void VeltronApp::Idle() {
    Application::Idle();
    if (timeView_) timeView_->Update();
    if (freeMemoryView_) freeMemoryView_->Update();
}

void VeltronApp::Resized() {
    context_.state.screenExtent = Extent();
}

}  // namespace shell
