#pragma once
// Events written in advance. Once the script has run dry every further event is the quit
// command, so whatever loop runs ends.
#include <deque>
#include <initializer_list>

#include "platform/ui/core/events.h"

namespace ui {

class ScriptedEvents : public EventSource {
public:
    ScriptedEvents() = default;
    ScriptedEvents(std::initializer_list<Event> events) : events_(events) {}

    void add(const Event& event) { events_.push_back(event); }
    void keys(std::initializer_list<std::uint16_t> codes);
    // Press and release of the button at a screen cell.
    void click(Point where);
    // A pause with no input: the application runs its idle work.
    void idle() { events_.push_back({}); }

    Event next(bool wait) override;
    bool dry() const { return events_.empty(); }

private:
    std::deque<Event> events_;
};

}  // namespace ui
