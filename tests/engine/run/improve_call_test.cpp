// The engine's improvement call: a smaller covering of the last result put in its place as
// a reduction's result, its report and printout naming it improved; refused for results that
// are no coverings or are the smallest already, and nothing changed where nothing smaller is
// found.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/output/result_seal.h"
#include "engine/reduction/improve_cover.h"
#include "engine/run/run_engine.h"
#include "engine/system/full_system.h"
#include "platform/os/cp437.h"
#include "reference/mixes.h"
#include "support/covering.h"
#include "support/engine_folder.h"
#include "support/engine_messages.h"

using testing_support::EngineFolder;

namespace {

// What the folder holds, file by file.
std::map<std::string, std::string> Files(const EngineFolder& f) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(f.dir.Path()))
        files[entry.path().filename().string()] = f.Read(entry.path().filename().string());
    return files;
}

engine::EngineRequest Request(engine::EngineMode mode) {
    engine::EngineRequest request;
    request.mode = mode;
    request.permutationCounts = {-1, -1, 1};
    request.basicTipClass = 1;
    request.improvement.stallMovesPerRow = 6000;
    return request;
}

// The folder after a reduction of the mix by the method, its result whole.
void Reduce(EngineFolder& f, std::string_view mix, engine::ReductionMethod method) {
    f.WriteSystemRecord(reference::MixSystemRecord(mix, method));
    engine::RunEngine(Request(engine::EngineMode::kCompute), f.services);
    ASSERT_EQ(f.Message().substr(6), testing_support::SuccessMessage(0).substr(6));
}

TEST(ImproveCall, PutsASmallerCoveringInPlaceThatReportAndPrintoutNameImproved) {
    struct Case {
        engine::ReductionMethod method;
        int radius;
        std::size_t rows;
        const char* label;
    };
    const Case cases[] = {
        {engine::ReductionMethod::kMinus1Fast, 1, 27, "Gekürzt  ( MINUS1,  \"V\" )  : 27"},
        {engine::ReductionMethod::kMinus2, 2, 8, "Gekürzt  ( MINUS2,  \"V\" )  : 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EngineFolder f;
        Reduce(f, "33333", c.method);
        const std::string system = f.Read("VELTS.TRS");
        engine::RunEngine(Request(engine::EngineMode::kImprove), f.services);
        EXPECT_EQ(f.Message(), testing_support::SuccessMessage(c.rows));
        const std::vector<std::uint16_t> rows = testing_support::RowFileRows(f.Read("VELTS.TRD"));
        EXPECT_EQ(rows.size(), c.rows);
        EXPECT_TRUE(testing_support::IsCovering(reference::MixSystem("33333"), rows, c.radius));
        EXPECT_EQ(f.Read("VELTS.TRS"), system);
        EXPECT_EQ(engine::JudgeLastResult(f.files), engine::ResultStanding::kWhole);
        EXPECT_NE(f.Read("VELTS.BLD").find(cp437::FromUtf8(c.label)), std::string::npos);

        engine::RunEngine(Request(engine::EngineMode::kPrint), f.services);
        const std::string printed = f.printer.Bytes();
        EXPECT_NE(printed.find("Gekuerzt ( MINUS"), std::string::npos);
        EXPECT_NE(printed.find(",  \"V\" )  : " + std::to_string(c.rows)), std::string::npos);

        // Improved again: the search starts from the improved rows, of the same distance.
        engine::RunEngine(Request(engine::EngineMode::kImprove), f.services);
        EXPECT_EQ(f.Message(), cp437::FromUtf8("Keine kleinere Kürzung gefunden."));
    }
}

TEST(ImproveCall, RefusesWhatItCannotImproveAndChangesNothing) {
    struct Case {
        const char* mix;
        engine::ReductionMethod method;
        std::string_view message;
    };
    const Case cases[] = {
        {"3333", engine::ReductionMethod::kMinus1Maximum, engine::kSmallestAlreadyMessage},
        {"3333", engine::ReductionMethod::kPermutation, engine::kNoCoveringMessage},
        {"3333", engine::ReductionMethod::kBasicTip, engine::kNoCoveringMessage},
        // Three rows are the smallest covering there is, MINUS1 fast's too.
        {"33", engine::ReductionMethod::kMinus1Fast, engine::kNothingSmallerMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EngineFolder f;
        Reduce(f, c.mix, c.method);
        f.Write("VELTS.BMS", "");
        const std::map<std::string, std::string> before = Files(f);
        engine::RunEngine(Request(engine::EngineMode::kImprove), f.services);
        EXPECT_EQ(f.Message(), c.message);
        f.Write("VELTS.BMS", "");
        EXPECT_EQ(Files(f), before);
    }
}

TEST(ImproveCall, AParameterFileOfAnOlderVersionHoldsNoImprovedRows) {
    EngineFolder f;
    Reduce(f, "33333", engine::ReductionMethod::kMinus1Fast);
    engine::RunEngine(Request(engine::EngineMode::kImprove), f.services);
    const std::string sealed = f.Read("VELTS.TRP");
    ASSERT_EQ(sealed.size(), 70u);
    EXPECT_EQ(sealed.substr(68), std::string("\x01\x00", 2));
    // The file as an older version wrote it ends with the seal: still whole, not improved.
    f.Write("VELTS.TRP", sealed.substr(0, 68));
    engine::RunEngine(Request(engine::EngineMode::kPrint), f.services);
    EXPECT_EQ(f.Message(), testing_support::kPrintFinishedMessage);
    EXPECT_NE(f.printer.Bytes().find("Gekuerzt ( MINUS1,  \"S\" )  : 27"), std::string::npos);
}

TEST(ImproveCall, RefusesAResultThatDoesNotMatchItsSeal) {
    EngineFolder f;
    Reduce(f, "33333", engine::ReductionMethod::kMinus1Fast);
    f.Write("VELTS.TRD", testing_support::RowFile({1, 2, 3}));
    engine::RunEngine(Request(engine::EngineMode::kImprove), f.services);
    EXPECT_NE(f.Message(), testing_support::SuccessMessage(27));
    EXPECT_EQ(testing_support::RowFileRows(f.Read("VELTS.TRD")),
              (std::vector<std::uint16_t>{1, 2, 3}));
}

}  // namespace
