#include "platform/os/cp437.h"

#include <gtest/gtest.h>

TEST(Cp437, LiteralConvertsUmlautsAndBlocksAtCompileTime) {
    static_assert("Kürzung"_cp437 == std::string_view("K\x81rzung", 7));
    EXPECT_EQ("Öffnen ß █"_cp437, std::string_view("\x99"
                                                   "ffnen \xE1 \xDB",
                                                   10));
    EXPECT_EQ("\x03zentriert"_cp437, std::string_view("\x03zentriert"));
}

TEST(Cp437, EveryByteSurvivesTheRoundTripThroughUtf8) {
    for (int b = 1; b < 256; ++b) {
        if (b < 32 || b == 127) continue;  // control characters stay controls in UTF-8
        std::string one(1, static_cast<char>(b));
        EXPECT_EQ(cp437::FromUtf8(cp437::ToUtf8(one)), one) << b;
    }
}

TEST(Cp437, ControlGlyphsMapBackToTheirBytes) {
    EXPECT_EQ(cp437::FromUtf8("☺♥▲⌂"), std::string("\x01\x03\x1E\x7F"));
    EXPECT_EQ(cp437::FromUtf8("€"), "?");
}
