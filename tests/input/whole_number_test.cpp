/*
 * Checks with a table of texts which ones ReadWholeNumber accepts as a 32-bit number and which
 * give no value. The whole text must fit the form, so a valid beginning such as the 2 of "2a" is
 * not enough.
 */
#include "input/whole_number.h"

#include <gtest/gtest.h>

namespace input {
namespace {

// Blanks may stand before the sign but not after it or after the digits, and a tab does not count
// as a blank. Leading zeros do not change the base: "007" is 7.
TEST(ReadWholeNumber, BlanksThenASignThenDecimalDigitsToTheEnd) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Both ends of the 32-bit range are accepted, and one more than the largest gives no value
    // instead of wrapping round. The smallest is written as -2147483647 - 1 because 2147483648
    // does not fit an int.
    const Case cases[] = {
        {"2", 2},
        {"42", 42},
        {" 2", 2},
        {"   17", 17},
        {"    42", 42},
        {"-1", -1},
        {"+3", 3},
        {"+7", 7},
        {"0", 0},
        {" 0", 0},
        {"007", 7},
        {"32767", 32767},
        {"32768", 32768},
        {"-32768", -32768},
        {"-32769", -32769},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"1 ", std::nullopt},
        {"2 ", std::nullopt},
        {"- 1", std::nullopt},
        {" - 1", std::nullopt},
        {"\t2", std::nullopt},
        {"x", std::nullopt},
        {"A", std::nullopt},
        {"ab", std::nullopt},
        {"2a", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"Abbruch", std::nullopt},
        // No hexadecimal form.
        {"$", std::nullopt},
        {"$2", std::nullopt},
        {"$A", std::nullopt},
        {"$a", std::nullopt},
        {"$G", std::nullopt},
        {" -$1f", std::nullopt},
        {"$7FFF", std::nullopt},
        {"-$8000", std::nullopt},
        {"$8000", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace input
