#pragma once
// A speaker for tests: notes what it is told ("on 1000", "wait 10", "off", "bell"), counts
// the bells, and can run a callback when the bell rings.
#include <functional>
#include <string>
#include <vector>

#include "platform/os/speaker.h"

namespace os {

class RecordingSpeaker : public Speaker {
public:
    void ToneOn(unsigned hertz) override { log.push_back("on " + std::to_string(hertz)); }
    void ToneOff() override { log.push_back("off"); }
    void Delay(unsigned milliseconds) override {
        log.push_back("wait " + std::to_string(milliseconds));
    }
    void Bell() override {
        log.push_back("bell");
        ++bells;
        if (onBell) onBell();
    }

    std::vector<std::string> log;
    int bells = 0;
    std::function<void()> onBell;
};

}  // namespace os
