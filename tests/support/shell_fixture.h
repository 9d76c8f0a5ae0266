#pragma once
// The application object on a memory screen, with a scripted event queue that can look at
// the screen whenever the script pauses, a clock set by hand (that can look at it too) and a
// speaker that notes what it is told.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/testing/manual_clock.h"
#include "platform/os/testing/memory_printer.h"
#include "platform/os/testing/recording_speaker.h"
#include "platform/os/testing/scripted_keyboard.h"
#include "platform/ui/testing/memory_screen.h"
#include "platform/ui/testing/scripted_events.h"
#include "program/state/program_state.h"
#include "shell/veltron_app.h"
#include "support/temp_dir.h"

namespace testing_support {

class ProbingEvents : public ui::EventSource {
public:
    ui::ScriptedEvents script;
    std::function<void()> atPause;  // called whenever the script gives nothing
    ui::Event Next(bool wait) override {
        ui::Event event = script.Next(wait);
        if (event.what == ui::EventType::kNothing && atPause) atPause();
        return event;
    }
};

// A clock set by hand that can look at the screen whenever its steady time is read: the
// engine reads it at every abort point.
class ProbingClock : public os::ManualClock {
public:
    using ManualClock::ManualClock;
    std::function<void()> atSteadyReading;
    std::chrono::milliseconds Steady() override {
        const std::chrono::milliseconds now = ManualClock::Steady();
        if (atSteadyReading) atSteadyReading();
        return now;
    }
};

struct ShellFixture {
    testing_support::TempDir dir;
    program::ProgramState state{os::ProgramFiles(dir.Path())};
    ui::MemoryScreen screen;
    ProbingEvents events;
    ProbingClock clock{{2024, 5, 1, 12, 0, 0}};
    os::RecordingSpeaker speaker;
    os::ScriptedKeyboard keyboard;
    os::MemoryPrinter printer;
    std::unique_ptr<shell::VeltronApp> app;

    shell::VeltronApp& Start() {
        app = std::make_unique<shell::VeltronApp>(
            state, screen, events, program::Devices{clock, speaker, keyboard, printer});
        return *app;
    }
    void Keys(std::initializer_list<std::uint16_t> codes) { events.script.Keys(codes); }
    // Handles what is scripted, with a pause for the idle work first.
    void RunScript() {
        events.script.Idle();
        app->Run();
    }
    int Windows() const { return static_cast<int>(app->Desktop().Children().size()) - 1; }
    // The windows of one kind on the desktop, back to front.
    template <class W>
    std::vector<W*> WindowsOf() const {
        std::vector<W*> windows;
        for (const auto& child : app->Desktop().Children())
            if (auto* window = dynamic_cast<W*>(child.get())) windows.push_back(window);
        return windows;
    }
    std::string Row(int y, int x = 0, int width = -1) const { return screen.Text(y, x, width); }
};

}  // namespace testing_support
