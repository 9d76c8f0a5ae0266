/*
 * Checks that ConsoleText turns a message box's code page 437 text into plain UTF-8 lines, without
 * the leading 0x03 or blanks and with carriage returns as line feeds.
 */
#include <gtest/gtest.h>

#include "platform/os/cp437.h"
#include "shell/verbs/console_frame.h"

namespace shell {
namespace {

TEST(ConsoleText, ABoxTextBecomesPlainUtf8Lines) {
    // The first literal is split because the hex escape would otherwise take the E as another
    // digit.
    const struct {
        std::string boxText;  // code page 437
        std::string line;
    } cases[] = {
        {"\x03"
         "Eingabefehler !",
         "Eingabefehler !"},
        {"      Drucker nicht bereit !", "Drucker nicht bereit !"},
        {cp437::FromUtf8("Lesefehler !  /tmp/VELTS.TRD"), "Lesefehler !  /tmp/VELTS.TRD"},
        {cp437::FromUtf8("\x03Gewinnermittlung nicht möglich.\r  Bitte neue Kürzung !"),
         "Gewinnermittlung nicht möglich.\nBitte neue Kürzung !"},
    };
    for (const auto& c : cases) EXPECT_EQ(ConsoleText(c.boxText), c.line) << c.line;
}

}  // namespace
}  // namespace shell
