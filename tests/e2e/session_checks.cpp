#include "session_checks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace e2e {

bool IsClock(const std::string& text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// Positions count from the right edge: at width 80 the clock fills columns 71 to 78 and the memory
// label starts at 55. The height is compared first, so a screen of another size is rejected before
// a row is indexed.
bool StartPictureAt(const std::vector<std::string>& rows, int width, int height) {
    return static_cast<int>(rows.size()) == height && IsClock(rows[0].substr(width - 9, 8)) &&
           rows[height - 1].substr(width - 25, 17) == "Freier Speicher :";
}

void DismissFirstEntry(TmuxSession& session) {
    ASSERT_TRUE(session.WaitForText(" EINGABEN "));
    session.Keys({"Escape"});
    ASSERT_TRUE(session.WaitWithoutText(" EINGABEN "));
}

void Answer(TmuxSession& session, const std::string& text, const std::vector<std::string>& keys) {
    ASSERT_TRUE(session.WaitForText(text)) << text;
    session.Keys(keys);
}

// The shown count must be the one the box opens with, as only the difference is typed: 11 to 4
// sends seven Ups, equal counts just Enter.
void ChooseMatchCount(TmuxSession& session, int shown, int wanted) {
    session.Keys({"M-o", "a"});
    ASSERT_TRUE(session.WaitForText("Auswahl der Anzahl der Spiele"));
    for (; shown < wanted; ++shown) session.Keys({"Down"});
    for (; shown > wanted; --shown) session.Keys({"Up"});
    session.Keys({"Enter"});
    ASSERT_TRUE(session.WaitWithoutText("Auswahl der Anzahl der Spiele"));
}

void TypeSystem(TmuxSession& session, const std::vector<std::string>& matches) {
    session.Keys({"F3"});
    ASSERT_TRUE(session.WaitForText(" EINGABEN "));
    for (std::size_t m = 0; m < matches.size(); ++m)
        session.Keys({"-l " + matches[m], m + 1 < matches.size() ? "Tab" : "Enter"});
}

void ReduceSevenThreeWayFast(TmuxSession& session) {
    ASSERT_TRUE(session.WaitForText(" EINGABEN "));
    for (int m = 1; m <= 7; ++m) session.Keys({"-l 102", "Tab"});
    session.Keys({"Enter"});
    Answer(session, " AUSWAHL ", {"Enter"});
    Answer(session, kReduced, {"Enter"});
    ASSERT_TRUE(session.WaitWithoutText(kReduced));
}

// Gives -1 without the label, whose length is the 17 skipped; rows must not be empty.
long FreeMemory(const std::vector<std::string>& rows) {
    const std::string& status = rows.back();
    const std::size_t label = status.find("Freier Speicher :");
    if (label == std::string::npos) return -1;
    return std::strtol(status.c_str() + label + 17, nullptr, 10);
}

bool WaitForTheSearchLists(TmuxSession& session, long figureAtTheChoice) {
    // The lists of the search take about 50,000 bytes; a dialog a few thousand. The
    // progress window tells the size being tried once they are there.
    constexpr long kListsAtLeast = 30'000;
    return session.WaitFor([&](const std::vector<std::string>& rows) {
        // With 400,000 at the choice, the figure must fall below 370,000.
        return Contains(rows, "<ESC-Taste für Abbruch>") && Contains(rows, "Versuch  : ") &&
               FreeMemory(rows) < figureAtTheChoice - kListsAtLeast;
    });
}

void ExpectTerminalGivenBack(TmuxSession& session) {
    ASSERT_TRUE(session.WaitForText("SESSION-DONE"));
    EXPECT_TRUE(Contains(session.Screen(), "TTY-COOKED"));
    EXPECT_EQ(
        session.Format("#{alternate_on} #{mouse_any_flag} #{mouse_button_flag} #{cursor_flag}"),
        "0 0 0 1");
}

bool EndsWithin(int pid, std::chrono::milliseconds time) {
    const std::string stat = "/proc/" + std::to_string(pid) + "/stat";
    auto running = [&] {
        std::ifstream file(stat);
        std::string field, name, state;
        // A zombie counts as ended, since its entry stays until the parent reaps it; a vanished
        // entry fails the read.
        return file >> field >> name >> state && state != "Z";
    };
    auto deadline = std::chrono::steady_clock::now() + time;
    while (running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Asked once more, for an end during the last sleep.
    return !running();
}

void ExpectCleanExit(TmuxSession& session) {
    session.Keys({"M-x"});
    ExpectTerminalGivenBack(session);
    EXPECT_TRUE(Contains(session.Screen(), "VELTRON-EXIT=0"));
}

}  // namespace e2e
