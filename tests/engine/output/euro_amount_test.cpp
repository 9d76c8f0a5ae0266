#include "engine/output/euro_amount.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EuroAmount, WrittenWithThousandsPointsAndDecimalComma) {
    struct Case {
        Cents cents;
        std::string text;
    };
    for (const Case& c : std::initializer_list<Case>{{0, "0,00"},
                                                     {5, "0,05"},
                                                     {50, "0,50"},
                                                     {99999, "999,99"},
                                                     {100000, "1.000,00"},
                                                     {123456789, "1.234.567,89"},
                                                     {-4750, "-47,50"},
                                                     {-100000, "-1.000,00"}})
        EXPECT_EQ(EuroText(c.cents), c.text) << c.cents;
}

TEST(EuroAmount, ReadAsGermansWriteItOrWithADecimalPoint) {
    struct Case {
        std::string_view text;
        std::optional<Cents> cents;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"12.345,60", 1234560},
             {"12345,60", 1234560},
             {"234,50", 23450},
             {"17,25", 1725},
             {"3,1", 310},
             {"3.10", 310},
             {"3.1", 310},
             {"17", 1700},
             {"12.345", 1234500},
             {"1.234.567", 123456700},
             {" 0,50 ", 50},
             {"99.999.999,99", kMaxEuroCents},
             // Not amounts, or too precise, too large or negative.
             {"", {}},
             {"   ", {}},
             {"abc", {}},
             {"12a", {}},
             {"3,105", {}},
             {"3,", {}},
             {",50", {}},
             {"1,2,3", {}},
             {"12.34.56", {}},
             {"1234.567,00", {}},
             {"1.23,00", {}},
             {"12..345", {}},
             {"-3,10", {}},
             {"3 10", {}},
             {"100.000.000,00", {}},
             {"99999999999999999999", {}},
         })
        EXPECT_EQ(ReadEuroAmount(c.text), c.cents) << c.text;
}

}  // namespace
}  // namespace engine
