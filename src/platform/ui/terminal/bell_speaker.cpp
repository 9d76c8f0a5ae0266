#include "platform/ui/terminal/bell_speaker.h"

#include <chrono>
#include <thread>

namespace ui {

void BellSpeaker::toneOn(unsigned) {
    if (!sounding_) ring_();
    sounding_ = true;
}

void BellSpeaker::delay(unsigned milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace ui
