/*
 * Checks that a tone sequence is reduced to one ring: the tone of 500 follows without a ToneOff
 * between and adds none.
 */
#include "platform/ui/terminal/bell_speaker.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(BellSpeaker, EachToneSequenceRingsTheBellOnce) {
    int rings = 0;
    BellSpeaker speaker([&] { ++rings; });
    speaker.ToneOn(1000);
    speaker.Delay(1);
    speaker.ToneOn(500);
    speaker.ToneOff();
    EXPECT_EQ(rings, 1);
    speaker.ToneOn(1000);
    speaker.ToneOff();
    EXPECT_EQ(rings, 2);
    speaker.Bell();
    EXPECT_EQ(rings, 3);
}

}  // namespace
}  // namespace ui
