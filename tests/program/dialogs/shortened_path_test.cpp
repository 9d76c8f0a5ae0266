#include "program/dialogs/shortened_path.h"

#include <gtest/gtest.h>

#include "engine/call/file_messages.h"
#include "platform/os/cp437.h"
#include "platform/ui/views/message_box.h"

namespace program {
namespace {

struct Case {
    std::string text;
    std::string path;
    std::string expected;
};

// Two lines of 20 characters: "Datei" on the first, the path alone on the second.
TEST(ShortenPathToFit, CutsTheFolderSoThatTheTextFitsAndTheFileNameStays) {
    const TextRoom room{20, 2};
    const Case cases[] = {
        // Fits as it is.
        {"Datei /a/VELTS.BMS", "/a/VELTS.BMS", "Datei /a/VELTS.BMS"},
        {"Datei /home/anna/VELTS.BMS", "/home/anna/VELTS.BMS", "Datei /home/anna/VELTS.BMS"},
        // One character more: 20 of the path's 21 are shown, 7 of its start and 10 of its end.
        {"Datei /home/annak/VELTS.BMS", "/home/annak/VELTS.BMS", "Datei /home/a.../VELTS.BMS"},
        {"Datei /home/anna/fussball/tipps/2024/VELTS.BMS",
         "/home/anna/fussball/tipps/2024/VELTS.BMS", "Datei /home/a.../VELTS.BMS"},
        // A longer file name takes what the start would have had.
        {"Datei /home/anna/tipps/tipliste.txt", "/home/anna/tipps/tipliste.txt",
         "Datei /hom.../tipliste.txt"},
        {"Datei /home/anna/tipps/lange_liste.txt", "/home/anna/tipps/lange_liste.txt",
         "Datei /.../lange_liste.txt"},
        // A path with blanks wraps at them like the rest.
        {"Datei /Eigene Dateien/Fussball/VELTS.BMS", "/Eigene Dateien/Fussball/VELTS.BMS",
         "Datei /Eigene Date...all/VELTS.BMS"},
        // The path in the middle: the text after it still fits, on the line of the path's end.
        {"/home/anna/tipps/VELTS.BMS fehlt.", "/home/anna/tipps/VELTS.BMS",
         "/home/anna/tipps/VELTS.BMS fehlt."},
        {"Die /home/anna/fussball/VELTS.BMS fehlt.", "/home/anna/fussball/VELTS.BMS",
         "Die /ho.../VELTS.BMS fehlt."},
        // No cut makes it fit: "..." and the file name.
        {"Ein Text, der schon allein zwei Zeilen belegt: /home/anna/VELTS.BMS",
         "/home/anna/VELTS.BMS", "Ein Text, der schon allein zwei Zeilen belegt: .../VELTS.BMS"},
        // Nothing to cut: the path is not in the text, or has no folder to cut.
        {"Datei /home/anna/fussball/VELTS.BMS", "/home/otto/VELTS.BMS",
         "Datei /home/anna/fussball/VELTS.BMS"},
        {"Datei VELTS_MIT_LANGEM_NAMEN.BMS", "VELTS_MIT_LANGEM_NAMEN.BMS",
         "Datei VELTS_MIT_LANGEM_NAMEN.BMS"},
        {"Datei /ab/VELTS_MIT_LANGEM_NAMEN.BMS", "/ab/VELTS_MIT_LANGEM_NAMEN.BMS",
         "Datei /ab/VELTS_MIT_LANGEM_NAMEN.BMS"},
        {"Datei /home/anna/fussball/VELTS.BMS", "", "Datei /home/anna/fussball/VELTS.BMS"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortenPathToFit(c.text, c.path, room), c.expected) << c.text;
    }
}

// The messages that name a path, in the message box's room, with a folder of 140 characters:
// the longest path that lets each message fit, 3 lines of 34 when the path stands last.
TEST(ShortenPathToFit, EveryMessageWithAPathFitsTheMessageBox) {
    const TextRoom box{ui::kMessageBoxTextWidth, ui::kMessageBoxTextLines};
    std::string folder = "/home/anna";
    while (folder.size() < 140) folder += "/fussball";
    folder.resize(140);
    const std::string path = folder + "/VELTS.BMS";
    struct Message {
        std::string_view before;
        std::string_view after;
        std::size_t shownPathLength;
    };
    const Message messages[] = {
        {"Fehler beim öffnen der Datei "_cp437, "", 102},
        {"Lesefehler !  ", "", 102},
        {"Datei ", " nicht gefunden.", 86},  // " nicht gefunden." ends the last line
        {engine::kOpenFailedMessage, "", 102},
        {engine::kSystemRecordOpenFailedMessage, "", 102},
        {engine::kReadFailedMessage, "", 102},
        {engine::kWriteFailedMessage, "", 102},
        // One line of the path, then 3 of it before " passt nicht zum Mehrwegsystem."
        {"Die Kürzung in "_cp437,
         " passt nicht zum Mehrwegsystem. Bitte neue Kürzung durchführen !"_cp437, 37},
    };
    for (const Message& m : messages) {
        SCOPED_TRACE(m.before);
        const std::string before(m.before);
        const std::string after(m.after);
        const std::string shown = ShortenPathToFit(before + path + after, path, box);
        const std::size_t kept = m.shownPathLength - 3;
        const std::size_t start = kept / 2;
        EXPECT_EQ(shown, before + path.substr(0, start) + "..." +
                             path.substr(path.size() - (kept - start)) + after);
        // A path of that length fits as it is; one character more does not.
        const std::string fitting = folder.substr(0, m.shownPathLength - 10) + "/VELTS.BMS";
        EXPECT_EQ(ShortenPathToFit(before + fitting + after, fitting, box),
                  before + fitting + after);
        const std::string longer = folder.substr(0, m.shownPathLength - 9) + "/VELTS.BMS";
        EXPECT_EQ(ShortenPathToFit(before + longer + after, longer, box).size(), shown.size());
    }
}

}  // namespace
}  // namespace program
