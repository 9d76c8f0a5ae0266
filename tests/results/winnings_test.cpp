#include "results/winnings.h"

#include <gtest/gtest.h>

#include "platform/os/cp437.h"

namespace results {
namespace {

using engine::Cents;
constexpr std::optional<Cents> kNone;

TEST(Winnings, EachClassItsWinsTimesItsQuotaInCents) {
    struct Case {
        const char* name;
        WinnerCounts counts;
        Quotas quotas;
        int classes;
        std::uint16_t rows;
        Cents stakePerRow;
        Winnings winnings;
    };
    const Case cases[] = {
        {"four quotas",
         {1, 0, 5, 12},
         {1234560, 23450, 1725, 310},
         4,
         95,
         50,
         {{1234560, 0, 8625, 3720}, 1246905, 4750, 1242155}},
        {"a class without a quota wins nothing, and a loss",
         {0, 2, 7, 30},
         {kNone, 23450, kNone, 310},
         4,
         1296,
         50,
         {{kNone, 46900, kNone, 9300}, 56200, 64800, -8600}},
        {"the quotas of classes the system cannot have are left out",
         {1, 2, 0, 0},
         {1000, 205, 9999, 9999},
         2,
         3,
         75,
         {{1000, 410, kNone, kNone}, 1410, 225, 1185}},
        {"the largest counts and amounts stay exact",
         {65535, 65535, 0, 0},
         {engine::kMaxEuroCents, 1, kNone, kNone},
         4,
         65535,
         9999,
         {{655349999934465, 65535, kNone, kNone}, 655350000000000, 655284465, 655349344715535}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountWinnings(c.counts, c.quotas, c.classes, c.rows, c.stakePerRow), c.winnings)
            << c.name;
}

TEST(Winnings, QuotaListsAsGermansWriteThemOrRefusedInWords) {
    struct Case {
        std::string_view text;
        int classes;
        std::variant<Quotas, std::string> read;
    };
    const Case cases[] = {
        {"12.345,60/234,50/17,25/3,10", 4, Quotas{1234560, 23450, 1725, 310}},
        {"12345.60/234.5/17/3.1", 4, Quotas{1234560, 23450, 1700, 310}},
        {"//17,25/", 4, Quotas{kNone, kNone, 1725, kNone}},
        {"", 4, Quotas{}},
        {"100,50", 4, Quotas{10050, kNone, kNone, kNone}},
        {"1/2", 2, Quotas{100, 200, kNone, kNone}},
        {"1/2/3", 2, std::string("mehr Quoten als Gewinnklassen: das System hat 2")},
        {"abc/1", 4, std::string("Quote der Klasse 1 \"abc\" ist kein Betrag wie 1.234,50")},
        {"1/2/3,456/4", 4,
         std::string("Quote der Klasse 3 \"3,456\" ist kein Betrag wie 1.234,50")},
        {"1;2", 4, std::string("Quote der Klasse 1 \"1;2\" ist kein Betrag wie 1.234,50")},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadQuotaList(c.text, c.classes), c.read) << c.text;
}

TEST(Winnings, LinesOfTheWinsAndWhatTheyPay) {
    const WinnerCounts counts{1, 0, 5, 12};
    EXPECT_EQ(WinnerLines(counts, 3, std::nullopt, 95),
              (std::vector<std::string>{"Gewinne der Klasse 1 : 1", "Gewinne der Klasse 2 : 0",
                                        "Gewinne der Klasse 3 : 5"}));
    const Winnings winnings{{1234560, kNone, 8625, 3720}, 1242905, 4750, 1238155};
    std::vector<std::string> lines = WinnerLines(counts, 4, winnings, 95);
    for (std::string& line : lines) line = cp437::ToUtf8(line);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Gewinne der Klasse 1 : 1       12.345,60 EUR",
                         "Gewinne der Klasse 2 : 0",
                         "Gewinne der Klasse 3 : 5           86,25 EUR",
                         "Gewinne der Klasse 4 : 12          37,20 EUR",
                         "",
                         "Gewinnsumme                    12.429,05 EUR",
                         "Einsatz für 95 Reihen              47,50 EUR",
                         "Bilanz                         12.381,55 EUR",
                     }));
    const Winnings loss{{kNone, kNone, kNone, 0}, 0, 50, -50};
    lines = WinnerLines({0, 0, 0, 0}, 4, loss, 1);
    EXPECT_EQ(cp437::ToUtf8(lines[6]), "Einsatz für 1 Reihe                 0,50 EUR");
    EXPECT_EQ(lines[7], "Bilanz                             -0,50 EUR");
}

}  // namespace
}  // namespace results
