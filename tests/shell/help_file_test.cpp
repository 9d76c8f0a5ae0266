#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "support/command_output.h"
#include "support/temp_dir.h"

using testing_support::ReadBytes;

TEST(HelpFile, ShippedBesideTheProgramUnchanged) {
    const std::string shipped = ReadBytes(VELTRON_HELP_FILE);
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(
        ReadBytes((std::filesystem::path(VELTRON_BINARY).parent_path() / "VELTS.HLP").string()),
        shipped);
}

TEST(HelpFile, CodePage437LinesEndedByCrLfThatFitTheWindow) {
    const std::string text = ReadBytes(VELTRON_HELP_FILE);
    ASSERT_TRUE(text.ends_with("\r\n"));
    int lineNumber = 1;
    // end + 2 steps over the CR LF. As the text ends with one, start finally equals the size and
    // the loop stops.
    for (std::size_t start = 0, end; start < text.size(); start = end + 2, ++lineNumber) {
        end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        const std::string line = text.substr(start, end - start);
        EXPECT_LT(line.size(), 80u) << "line " << lineNumber;
        EXPECT_FALSE(line.ends_with(' ')) << "line " << lineNumber;
        // Where char is signed, an umlaut byte such as 0x81 would be negative and fail without the
        // cast.
        for (char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "line " << lineNumber;
    }
    EXPECT_NE(text.find("K\x81rzungsverfahren"), std::string::npos);  // umlauts in code page 437
}

// A verb the program knows but F1 never names is one the player at the screen cannot find.
TEST(HelpFile, NamesEveryVerbThatTheUsageLists) {
    const std::string text = ReadBytes(VELTRON_HELP_FILE);
    std::istringstream usage(
        testing_support::CommandOutput(std::string(VELTRON_BINARY) + " --help"));
    const std::regex verbLine("  ([a-z]+)( .*)?");
    int verbs = 0;
    for (std::string line; std::getline(usage, line);) {
        std::smatch match;
        if (!std::regex_match(line, match, verbLine)) continue;
        ++verbs;
        EXPECT_NE(text.find("veltron " + match[1].str() + " "), std::string::npos) << match[1];
    }
    EXPECT_GT(verbs, 0);  // the usage still lists its verbs this way
    EXPECT_NE(text.find("\"veltron --help\""), std::string::npos);
    EXPECT_NE(text.find("\"man veltron\""), std::string::npos);
}
