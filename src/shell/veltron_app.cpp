#include "shell/veltron_app.h"

#include "shell/base_window.h"
#include "shell/command_table.h"
#include "shell/commands.h"
#include "shell/main_menu.h"

namespace shell {

VeltronApp::VeltronApp(program::ProgramState& state, ui::Screen& screen, ui::EventSource& events,
                       program::Devices devices)
    : Application(screen, events, &state.heap, MainMenu(), MainStatusItems()),
      context_{*this, state, devices} {
    state.screenExtent = extent();
    int w = size().x;
    int h = size().y;
    timeView_ = insert(std::make_unique<TimeView>(ui::Rect(w - 9, 0, w, 1), devices.clock));
    freeMemoryView_ =
        insert(std::make_unique<FreeMemoryView>(ui::Rect(w - 25, h - 1, w - 1, h), state.heap));
    context_.memoryView = freeMemoryView_;
    OpenBaseWindow(context_);
}

void VeltronApp::handleEvent(ui::Event& event) {
    Application::handleEvent(event);
    if (event.what != ui::EventType::kCommand || !IsProgramCommand(event.command)) return;
    if (CommandHandler handler = HandlerFor(event.command)) handler(context_);
    clearEvent(event);
}

void VeltronApp::idle() {
    Application::idle();
    if (timeView_) timeView_->Update();
    if (freeMemoryView_) freeMemoryView_->Update();
}

void VeltronApp::resized() {
    context_.state.screenExtent = extent();
}

}  // namespace shell
