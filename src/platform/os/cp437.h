#pragma once
// Code page 437: the program's text encoding. Source code writes texts in UTF-8; the
// `_cp437` literal converts them at compile time, `FromUtf8` at run time.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cp437 {

// Unicode code point of every code page 437 byte, with the display glyphs for 0x01..0x1F
// and 0x7F (a terminal would otherwise treat them as control characters).
inline constexpr std::array<char32_t, 256> kToUnicode = [] {
    constexpr std::u32string_view low = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
    constexpr std::u32string_view high =
        U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
        U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
        U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
    static_assert(low.size() == 32 && high.size() == 128);
    std::array<char32_t, 256> table{};
    for (std::size_t i = 0; i < 256; ++i) {
        if (i < 32)
            table[i] = low[i];
        else if (i < 127)
            table[i] = static_cast<char32_t>(i);
        else if (i == 127)
            table[i] = U'⌂';
        else
            table[i] = high[i - 128];
    }
    return table;
}();

// Byte for a code point: ASCII (control characters included) maps to itself; other code
// points to the code page 437 byte that shows them; anything else to '?'.
constexpr unsigned char FromCodePoint(char32_t c) {
    if (c < 0x80) return static_cast<unsigned char>(c);
    for (std::size_t i = 128; i < 256; ++i)
        if (kToUnicode[i] == c) return static_cast<unsigned char>(i);
    for (std::size_t i = 1; i < 32; ++i)
        if (kToUnicode[i] == c) return static_cast<unsigned char>(i);
    if (c == U'⌂') return 0x7F;
    return '?';
}

// Decodes one UTF-8 sequence starting at text[pos] and advances pos past it.
constexpr char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    ++pos;
    for (int i = 0; i < extra && pos < text.size(); ++i, ++pos) c = (c << 6) | (byte(pos) & 0x3F);
    return c;
}

constexpr std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) DecodeUtf8(text, pos);
    return count;
}

std::string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::string_view text);

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    constexpr Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
    }
    constexpr std::string_view View() const { return {bytes, N - 1}; }
};

template <Utf8Literal L>
struct Converted {
    static constexpr std::size_t length = Utf8Length(L.View());
    static constexpr std::array<char, length + 1> bytes = [] {
        std::array<char, length + 1> out{};
        std::size_t pos = 0;
        for (std::size_t i = 0; i < length; ++i)
            out[i] = static_cast<char>(FromCodePoint(DecodeUtf8(L.View(), pos)));
        return out;
    }();
};

}  // namespace cp437

// "Kürzung"_cp437: the text as code page 437 bytes, converted at compile time.
template <cp437::Utf8Literal L>
constexpr std::string_view operator""_cp437() {
    return {cp437::Converted<L>::bytes.data(), cp437::Converted<L>::length};
}
