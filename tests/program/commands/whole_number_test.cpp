/*
 * Runs a table of texts through ReadWholeNumber and compares each result with the expected number,
 * or with nullopt where the text must be refused.
 */
#include <gtest/gtest.h>

#include "program/commands/whole_number.h"

namespace program {
namespace {

TEST(ReadWholeNumber, BlanksThenASignThenDecimalDigitsToTheEnd) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // The lowest value is written as -2147483647 - 1, because C++ reads -2147483648 as a minus
    // applied to 2147483648, which doesn't fit a 32-bit int.
    const Case cases[] = {
        {"42", 42},
        {"    42", 42},
        {"-1", -1},
        {"+7", 7},
        {" 0", 0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"1 ", std::nullopt},
        {"x", std::nullopt},
        {"$2", std::nullopt},
        {"1e3", std::nullopt},
        {" - 1", std::nullopt},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"Abbruch", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace program
