/*
 * Hands out queued events first in, first out, ignoring whether the caller would wait; an empty
 * queue yields quit commands.
 */
#include "platform/ui/testing/scripted_events.h"

#include "platform/ui/core/commands.h"

namespace ui {

void ScriptedEvents::Keys(std::initializer_list<std::uint16_t> codes) {
    for (std::uint16_t code : codes) events_.push_back(Event::Key(code));
}

void ScriptedEvents::Click(Point where) {
    events_.push_back(Event::Mouse(EventType::kMouseDown, where));
    events_.push_back(Event::Mouse(EventType::kMouseUp, where));
}

Event ScriptedEvents::Next(bool) {
    // An event added by Idle counts as an entry, so a pause does not end the script.
    if (events_.empty()) return Event::Command(cm::kQuit);
    Event event = events_.front();
    events_.pop_front();
    return event;
}

}  // namespace ui
