/*
 * Checks that the guarantee table can be built from the files of an engine folder: without
 * VELTS.TRD the answer is the error text, and once an engine run has written that file the answer
 * holds the table's lines.
 */
#include "results/guarantee_in_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/call/run_engine.h"
#include "platform/os/cp437.h"
#include "support/engine_folder.h"

namespace results {
namespace {

using Answer = std::variant<std::vector<std::string>, std::string>;

TEST(GuaranteeInFolder, TheTableOfTheLastReductionOrTheEnginesVerdict) {
    testing_support::EngineFolder f;
    f.WriteSystemRecord(testing_support::MakeSystemRecord({"102", "102", "1 2", " 02"}));
    const Answer missing = GuaranteeInFolder(f.files);
    EXPECT_EQ(missing, Answer(cp437::FromUtf8("Fehler beim öffnen von ") + f.File("VELTS.TRD")));

    engine::RunEngine(testing_support::TextRequest(), f.services);  // MINUS1 fast
    // Kept for the comparison at the end: building the table must leave the reduction's rows as
    // they are.
    const std::string rows = f.Read("VELTS.TRD");
    const Answer made = GuaranteeInFolder(f.files);
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(made));
    const auto& lines = std::get<std::vector<std::string>>(made);
    ASSERT_EQ(lines.size(), 40u);  // 25 above the win plan of 15 lines
    EXPECT_EQ(lines[18], "  Garantie : in jedem Ergebnis mindestens Klasse 2 (3 Richtige)");
    EXPECT_FALSE(std::filesystem::exists(f.File("VELTS.BMS")));
    EXPECT_EQ(f.Read("VELTS.TRD"), rows);
}

}  // namespace
}  // namespace results
