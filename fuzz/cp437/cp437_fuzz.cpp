// Texts as anything could hold them, read both ways: as UTF-8, each sequence becomes one
// byte; as code page 437, the text survives the trip through UTF-8, which takes one to
// three bytes a character.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/cp437.h"
#include "property.h"

namespace {

using fuzz::Require;

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::string fromUtf8 = cp437::FromUtf8(text);
    Require(fromUtf8.size() == cp437::Utf8Length(text), "one byte a UTF-8 sequence");
    Require(fromUtf8.size() <= text.size(), "never longer than the UTF-8 text");
    Require(cp437::FromUtf8(cp437::ToUtf8(fromUtf8)) == fromUtf8, "a converted text is stable");

    const std::string utf8 = cp437::ToUtf8(text);
    Require(utf8.size() >= text.size() && utf8.size() <= 3 * text.size(),
            "one to three UTF-8 bytes a character");
    Require(cp437::FromUtf8(utf8) == text, "code page 437 survives the trip through UTF-8");

    if (IsAscii(text)) Require(fromUtf8 == text && utf8 == text, "ASCII stays as it is");
    return 0;
}
