#pragma once
// A bare application on a memory screen with a scripted event queue, and a view that
// records what reaches it.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/memory_screen.h"
#include "platform/ui/scripted_events.h"

namespace ui::testing {

struct UiFixture {
    MemoryScreen screen{{80, 25}};
    ScriptedEvents events;
    std::unique_ptr<Application> app;

    Application& start(Menu menu = {}, std::vector<StatusItem> status = {},
                       os::HeapBudget* budget = nullptr) {
        app = std::make_unique<Application>(screen, events, budget, std::move(menu),
                                            std::move(status));
        return *app;
    }
    // Everything scripted so far is handled; the dry script then quits.
    void runScript() { app->run(); }
    std::string row(int y, int x = 0, int width = -1) const { return screen.text(y, x, width); }
};

// Records every event that reaches it; may clear the ones it sees.
class RecordingView : public View {
public:
    RecordingView(const Rect& bounds, std::string name, std::vector<std::string>& log,
                  bool clears = false)
        : View(bounds), name_(std::move(name)), log_(log), clears_(clears) {}

    void draw() override { writeChar(0, 0, name_[0], 0x07, size().x); }
    void handleEvent(Event& event) override {
        log_.push_back(name_);
        if (clears_) clearEvent(event);
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
    bool clears_;
};

// Records the commands above 100 that reach the desktop, and takes them.
class CommandLog : public View {
public:
    explicit CommandLog(std::vector<std::uint16_t>& log) : View({0, 0, 0, 0}), log_(log) {
        setOptions(of::kPostProcess);
    }
    void draw() override {}
    void handleEvent(Event& event) override {
        if (event.what == EventType::kCommand && event.command > 100) {
            log_.push_back(event.command);
            clearEvent(event);
        }
    }

private:
    std::vector<std::uint16_t>& log_;
};

}  // namespace ui::testing
