#pragma once
// Events written in advance. Once the script has run dry every further event is the quit
// command, so whatever loop runs ends.
#include <deque>
#include <initializer_list>

#include "platform/ui/core/events.h"

namespace ui {

class ScriptedEvents : public EventSource {
public:
    void Add(const Event& event) { events_.push_back(event); }
    void Keys(std::initializer_list<std::uint16_t> codes);
    // Press and release of the button at a screen cell.
    void Click(Point where);
    // A pause with no input: the application runs its idle work.
    void Idle() { events_.push_back({}); }

    Event Next(bool wait) override;
    bool Dry() const { return events_.empty(); }

private:
    std::deque<Event> events_;
};

}  // namespace ui
