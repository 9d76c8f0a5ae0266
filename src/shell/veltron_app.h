#pragma once
// The application object: the window system's application with the program's menu bar and
// status line, the clock and the free-memory display, the base window, and the dispatch of
// the program's commands.
#include "platform/ui/application.h"
#include "shell/devices.h"
#include "shell/free_memory_view.h"
#include "shell/program_state.h"
#include "shell/time_view.h"

namespace shell {

class VeltronApp : public ui::Application {
public:
    VeltronApp(ProgramState& state, ui::Screen& screen, ui::EventSource& events, Devices devices);

    ProgramState& state() { return state_; }
    os::Speaker& speaker() { return devices_.speaker; }
    os::Keyboard& keyboard() { return devices_.keyboard; }
    // Null only when the heap budget could not hold it.
    FreeMemoryView* freeMemoryView() { return freeMemoryView_; }

    void handleEvent(ui::Event& event) override;

protected:
    void idle() override;
    void resized() override;

private:
    ProgramState& state_;
    Devices devices_;
    TimeView* timeView_ = nullptr;
    FreeMemoryView* freeMemoryView_ = nullptr;
};

}  // namespace shell
