/*
 * Runs a table of texts through engine::TextToInteger and compares each result with the expected
 * number, or with an empty optional where the text must be refused.
 */
#include "engine/call/text_to_integer.h"

#include <gtest/gtest.h>

namespace {

struct Conversion {
    const char* text;
    std::optional<std::int16_t> value;
};

TEST(TextToInteger, AcceptsBlanksSignDecimalAndHexadecimalWithNothingAfter) {
    // The limits hold for the value with its sign: "-$8000" gives -32768, while "$8000" would be
    // 32768, one above the largest std::int16_t, and is refused.
    const Conversion cases[] = {
        {"2", 2},         {" 2", 2},          {"   17", 17},  {"-1", -1},       {"+3", 3},
        {"$A", 10},       {"$a", 10},         {" -$1f", -31}, {"32767", 32767}, {"-32768", -32768},
        {"$7FFF", 32767}, {"-$8000", -32768}, {"0", 0},       {"007", 7},       {"2 ", {}},
        {"", {}},         {"   ", {}},        {"ab", {}},     {"2a", {}},       {"$", {}},
        {"-", {}},        {"+", {}},          {"$G", {}},     {"- 1", {}},      {"1.5", {}},
        {"32768", {}},    {"-32769", {}},     {"$8000", {}},  {"\t2", {}},      {"A", {}},
    };
    for (const Conversion& c : cases)
        EXPECT_EQ(engine::TextToInteger(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
