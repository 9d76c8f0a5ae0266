#include "platform/ui/terminal/bell_speaker.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(BellSpeaker, EachToneSequenceRingsTheBellOnce) {
    int rings = 0;
    BellSpeaker speaker([&] { ++rings; });
    speaker.toneOn(1000);
    speaker.delay(1);
    speaker.toneOn(500);
    speaker.toneOff();
    EXPECT_EQ(rings, 1);
    speaker.toneOn(1000);
    speaker.toneOff();
    EXPECT_EQ(rings, 2);
    speaker.bell();
    EXPECT_EQ(rings, 3);
}

}  // namespace
}  // namespace ui
