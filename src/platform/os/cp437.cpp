/*
 * Converts text between UTF-8 and code page 437 bytes at run time, with the header's table and
 * decoder.
 */
#include "platform/os/cp437.h"

namespace cp437 {

std::string FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();)
        out.push_back(static_cast<char>(FromCodePoint(DecodeUtf8(utf8, pos))));
    return out;
}

std::string ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char ch : text) {
        unsigned char byte = static_cast<unsigned char>(ch);
        // ASCII bytes skip the table, so a line feed stays one instead of becoming a glyph. Byte
        // 0x81 gives U+00FC, written as 0xC3 0xBC.
        char32_t c = byte < 0x80 ? static_cast<char32_t>(byte) : kToUnicode[byte];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace cp437
