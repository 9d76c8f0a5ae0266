#pragma once
// A bare application on a memory screen with a scripted event queue, and a view that
// records what reaches it.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/testing/memory_screen.h"
#include "platform/ui/testing/scripted_events.h"
#include "platform/ui/views/application.h"

namespace testing_support {

struct UiFixture {
    ui::MemoryScreen screen{{80, 25}};
    ui::ScriptedEvents events;
    std::unique_ptr<ui::Application> app;

    ui::Application& Start(ui::Menu menu = {}, std::vector<ui::StatusItem> status = {},
                           os::HeapBudget* budget = nullptr) {
        app = std::make_unique<ui::Application>(screen, events, budget, std::move(menu),
                                                std::move(status));
        return *app;
    }
    // Everything scripted so far is handled; the dry script then quits.
    void RunScript() { app->Run(); }
    std::string Row(int y, int x = 0, int width = -1) const { return screen.Text(y, x, width); }
};

// Records every event that reaches it; may clear the ones it sees.
class RecordingView : public ui::View {
public:
    RecordingView(const ui::Rect& bounds, std::string name, std::vector<std::string>& log,
                  bool clears = false)
        : ui::View(bounds), name_(std::move(name)), log_(log), clears_(clears) {}

    void Draw() override { WriteChar(0, 0, name_[0], 0x07, Size().x); }
    void HandleEvent(ui::Event& event) override {
        log_.push_back(name_);
        if (clears_) ClearEvent(event);
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
    bool clears_;
};

// Records the commands above 100 that reach the desktop, and takes them.
class CommandLog : public ui::View {
public:
    explicit CommandLog(std::vector<std::uint16_t>& log) : ui::View({0, 0, 0, 0}), log_(log) {
        SetOptions(ui::of::kPostProcess);
    }
    void Draw() override {}
    void HandleEvent(ui::Event& event) override {
        if (event.what == ui::EventType::kCommand && event.command > 100) {
            log_.push_back(event.command);
            ClearEvent(event);
        }
    }

private:
    std::vector<std::uint16_t>& log_;
};

}  // namespace testing_support
