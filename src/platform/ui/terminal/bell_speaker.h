#pragma once
// The speaker of a terminal: a tone sequence (tones up to the next tone off) rings the
// bell once; delays really wait.
#include <functional>

#include "platform/os/speaker.h"

namespace ui {

class BellSpeaker : public os::Speaker {
public:
    explicit BellSpeaker(std::function<void()> ring) : ring_(std::move(ring)) {}

    void toneOn(unsigned hertz) override;
    void toneOff() override { sounding_ = false; }
    void delay(unsigned milliseconds) override;
    void bell() override { ring_(); }

private:
    std::function<void()> ring_;
    bool sounding_ = false;
};

}  // namespace ui
