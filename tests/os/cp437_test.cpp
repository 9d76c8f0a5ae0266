// The code page 437 table and conversions, checked against the C library's own CP437
// converter, and, where the program shows glyphs instead of control characters, against
// the glyphs of the classic screen written out here.
#include "platform/os/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <string>

namespace {

// The bytes converted by the C library (iconv), or nothing when it cannot.
std::string Iconv(const char* from, const char* to, const std::string& bytes) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) return {};
    std::string in = bytes;
    char out[64] = {};
    char* inAt = in.data();
    char* outAt = out;
    std::size_t inLeft = in.size(), outLeft = sizeof out;
    const bool converted = iconv(converter, &inAt, &inLeft, &outAt, &outLeft) != std::size_t(-1);
    iconv_close(converter);
    return converted ? std::string(out, outAt) : std::string();
}

std::string Byte(int b) {
    return std::string(1, static_cast<char>(b));
}

// The code point of one code page 437 byte by the C library; 0 when it cannot convert it.
char32_t LibraryCodePoint(int b) {
    const std::string utf32 = Iconv("CP437", "UTF-32LE", Byte(b));
    if (utf32.size() != 4) return 0;
    std::uint32_t c = 0;
    for (int i = 3; i >= 0; --i) c = c << 8 | static_cast<unsigned char>(utf32[i]);
    return c;
}

// Where the C library keeps control characters, the screen shows glyphs: byte 0 as a
// blank, 0x01 to 0x1F as these, 0x7F as a house.
constexpr char32_t kLowGlyphs[32] = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼'};
constexpr char32_t kHouse = U'⌂';

bool IsControl(int b) {
    return b < 0x20 || b == 0x7F;
}

TEST(Cp437, LiteralConvertsUmlautsAndBlocksAtCompileTime) {
    static_assert("Kürzung"_cp437 == std::string_view("K\x81rzung", 7));
    EXPECT_EQ("Öffnen ß █"_cp437, std::string_view("\x99"
                                                   "ffnen \xE1 \xDB",
                                                   10));
    EXPECT_EQ("\x03zentriert"_cp437, std::string_view("\x03zentriert"));
}

TEST(Cp437, TheTableIsTheCLibrarysCodePageOutsideTheControlBytes) {
    ASSERT_EQ(LibraryCodePoint(0x81), U'ü') << "the C library converts no CP437";
    for (int b = 0; b < 256; ++b) {
        if (IsControl(b)) continue;
        EXPECT_EQ(cp437::kToUnicode[b], LibraryCodePoint(b)) << "byte " << b;
    }
}

TEST(Cp437, TheControlBytesShowTheGlyphsOfTheClassicScreen) {
    for (int b = 0; b < 32; ++b) EXPECT_EQ(cp437::kToUnicode[b], kLowGlyphs[b]) << "byte " << b;
    EXPECT_EQ(cp437::kToUnicode[0x7F], kHouse);
}

TEST(Cp437, UnicodeTextConvertsAsTheCLibraryConvertsIt) {
    for (int b = 1; b < 256; ++b) {
        if (IsControl(b)) continue;
        const std::string utf8 = Iconv("CP437", "UTF-8", Byte(b));
        ASSERT_FALSE(utf8.empty()) << "byte " << b;
        EXPECT_EQ(cp437::ToUtf8(Byte(b)), utf8) << "byte " << b;
        EXPECT_EQ(cp437::FromUtf8(utf8), Byte(b)) << "byte " << b;
    }
}

TEST(Cp437, ControlCharactersStayControlsAndTheirGlyphsMapBackToThem) {
    for (int b = 1; b < 32; ++b) {
        EXPECT_EQ(cp437::ToUtf8(Byte(b)), Byte(b)) << "byte " << b;
        EXPECT_EQ(cp437::FromCodePoint(kLowGlyphs[b]), b) << "byte " << b;
    }
    EXPECT_EQ(cp437::ToUtf8("\x7F"), "\x7F");
    EXPECT_EQ(cp437::FromCodePoint(kHouse), 0x7F);
    EXPECT_EQ(cp437::FromUtf8("☺♥▲⌂"), std::string("\x01\x03\x1E\x7F"));
    EXPECT_EQ(cp437::FromUtf8("€ ☃"), "? ?");  // not in code page 437
}

}  // namespace
