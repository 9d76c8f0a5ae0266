#include "session_checks.h"

#include <gtest/gtest.h>

#include <cctype>

namespace e2e {

bool IsClock(const std::string& text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

bool StartPictureAt(const std::vector<std::string>& rows, int width, int height) {
    return static_cast<int>(rows.size()) == height && IsClock(rows[0].substr(width - 9, 8)) &&
           rows[height - 1].substr(width - 25, 17) == "Freier Speicher :";
}

void DismissFirstEntry(TmuxSession& session) {
    ASSERT_TRUE(session.WaitForText(" EINGABEN "));
    session.Keys({"Escape"});
    ASSERT_TRUE(session.WaitWithoutText(" EINGABEN "));
}

void ExpectTerminalGivenBack(TmuxSession& session) {
    ASSERT_TRUE(session.WaitForText("SESSION-DONE"));
    EXPECT_TRUE(Contains(session.Screen(), "TTY-COOKED"));
    EXPECT_EQ(
        session.Format("#{alternate_on} #{mouse_any_flag} #{mouse_button_flag} #{cursor_flag}"),
        "0 0 0 1");
}

void ExpectCleanExit(TmuxSession& session) {
    session.Keys({"M-x"});
    ExpectTerminalGivenBack(session);
    EXPECT_TRUE(Contains(session.Screen(), "VELTRON-EXIT=0"));
}

}  // namespace e2e
