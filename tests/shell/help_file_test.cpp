/*
 * Checks the shipped help text: the copy beside the program must equal the source file byte for
 * byte, and its lines must keep the form the help window needs.
 */
#include <gtest/gtest.h>

#include <filesystem>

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
