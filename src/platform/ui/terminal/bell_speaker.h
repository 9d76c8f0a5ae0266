#pragma once
// The speaker of a terminal: a tone sequence (tones up to the next tone off) rings the
// bell once; delays really wait.
#include <functional>

#include "platform/os/speaker.h"

namespace ui {

class BellSpeaker : public os::Speaker {
public:
    explicit BellSpeaker(std::function<void()> ring) : ring_(std::move(ring)) {}

    void ToneOn(unsigned hertz) override;
    void ToneOff() override { sounding_ = false; }
    void Delay(unsigned milliseconds) override;
    void Bell() override { ring_(); }

private:
    std::function<void()> ring_;
    bool sounding_ = false;
};

}  // namespace ui
