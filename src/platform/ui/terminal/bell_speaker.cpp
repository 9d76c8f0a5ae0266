/*
 * Rings the bell on the first tone and skips further ones until ToneOff clears sounding_.
 */
#include "platform/ui/terminal/bell_speaker.h"

#include <chrono>
#include <thread>

namespace ui {

void BellSpeaker::ToneOn(unsigned) {
    if (!sounding_) ring_();
    sounding_ = true;
}

void BellSpeaker::Delay(unsigned milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace ui
