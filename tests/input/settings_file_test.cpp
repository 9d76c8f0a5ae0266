#include "input/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "program/commands/commands.h"
#include "support/console_on_stderr.h"
#include "support/disk_full.h"
#include "support/no_regular_file.h"
#include "support/screen_text.h"
#include "support/shell_fixture.h"
#include "support/shown_message.h"
#include "support/temp_dir.h"

namespace input {
namespace {

using testing_support::ReadBytes;
using testing_support::Repeat;
using testing_support::TempDir;
using testing_support::WriteBytes;

// A state made for a directory saves under this name there, so tests can find the file without
// asking the state.
constexpr const char* kFile = "VELTS.EST";

// Fills the matches from the first one on and leaves the later ones as they were. Each text needs
// at least three characters, one for each column, and there may be at most 13 texts.
void SetCoverage(program::EditedSystem& system, std::initializer_list<std::string_view> matches) {
    int m = 0;
    for (std::string_view text : matches) system.coverage[m++] = {text[0], text[1], text[2]};
}

// Far from the defaults in every saved field.
void MakeUnusual(program::ProgramState& state) {
    program::EditedSystem& system = state.system;
    system.matchCount = 12;
    system.drawCharacter = 'X';
    SetCoverage(system, {"1X2", "1 2", " X ", "1X ", " X2", "1  ", "  2", "1X2", "1 2", " X ",
                         "1X2", "1X2", "1  "});
    system.method = engine::ReductionMethod::kBasicTip;
    system.DeriveMultiWayData();
    state.autosaveOption = program::kAutosaveOff;
    state.stakeCents = 1234;
}

void Save(program::ProgramState& s) {
    ProcessSettings(s, SettingsMode::kSave, false, nullptr);
}
void Load(program::ProgramState& s) {
    ProcessSettings(s, SettingsMode::kInitial, false, nullptr);
}

// What a save writes for a state made up by the function.
std::string RecordOf(void (*make)(program::ProgramState&)) {
    // A separate directory, so a test can call this while its own settings file is still to be
    // checked.
    TempDir other;
    program::ProgramState s{os::ProgramFiles(other.Path())};
    make(s);
    Save(s);
    return ReadBytes(other.File(kFile));
}

struct SettingsFile : ::testing::Test {
    std::string Path() const { return dir.File(kFile); }

    // Must stay before the state: members are initialised in this order, and the state takes its
    // paths from the directory.
    TempDir dir;
    program::ProgramState state{os::ProgramFiles(dir.Path())};
};

// The saved fields and what loading derives from them.
void ExpectSameSettings(const program::ProgramState& got, const program::ProgramState& want) {
    EXPECT_EQ(got.system.matchCount, want.system.matchCount);
    EXPECT_EQ(got.system.drawCharacter, want.system.drawCharacter);
    EXPECT_EQ(got.system.DrawItem(), want.system.DrawItem());
    EXPECT_EQ(got.system.coverage, want.system.coverage);
    EXPECT_EQ(got.system.method, want.system.method);
    EXPECT_EQ(got.autosaveOption, want.autosaveOption);
    EXPECT_EQ(got.stakeCents, want.stakeCents);
    EXPECT_EQ(got.system.maxWays, want.system.maxWays);
    EXPECT_EQ(got.system.multiWayCount, want.system.multiWayCount);
    EXPECT_EQ(got.system.multiWayOutcomeCounts, want.system.multiWayOutcomeCounts);
}

void ExpectDefaults(const program::ProgramState& got) {
    TempDir other;
    program::ProgramState defaults{os::ProgramFiles(other.Path())};
    ExpectSameSettings(got, defaults);
    EXPECT_EQ(got.system.maxWays, 1);
    EXPECT_EQ(got.autosaveOption, program::kAutosaveOn);
    EXPECT_EQ(got.stakeCents, 50);
}

TEST_F(SettingsFile, EveryFieldComesBackAndOnlyTheSavedOnesAreReplaced) {
    MakeUnusual(state);
    Save(state);

    TempDir other;
    program::ProgramState loaded{os::ProgramFiles(other.Path())};
    // Reads the file saved by the first state, although this state belongs to another directory.
    loaded.paths.settings = Path();
    // None of these values is in the record. The permutation counts and the last result must
    // survive the load, while the class goes from 4 to 1.
    loaded.system.permutationCounts = {2, -1, 1};
    loaded.system.basicTipClass = 4;
    loaded.lastResult.valid = true;
    loaded.lastResult.reducedRowCount = 17;
    loaded.lastResult.fullSystemRowCount = 81;
    Load(loaded);

    ExpectSameSettings(loaded, state);
    EXPECT_EQ(loaded.system.maxWays, 3);
    // Of the 12 counted matches, four have three outcomes and four have two; the four single ones
    // do not count.
    EXPECT_EQ(loaded.system.multiWayCount, 8);
    // How many of those eight matches include 1, the draw and 2. The three-way matches give 4 to
    // each; "1 2" twice and "1X " once raise the first to 7, "1X " and " X2" raise the draw to 6.
    EXPECT_EQ(loaded.system.multiWayOutcomeCounts, (std::array<std::uint16_t, 3>{7, 6, 7}));
    EXPECT_EQ(loaded.system.basicTipClass, 1);  // class 1 after every load
    EXPECT_EQ(loaded.system.permutationCounts, (engine::PermutationCounts{2, -1, 1}));
    EXPECT_TRUE(loaded.lastResult.valid);
    EXPECT_EQ(loaded.lastResult.reducedRowCount, 17);
    EXPECT_EQ(loaded.lastResult.fullSystemRowCount, 81);
}

TEST_F(SettingsFile, SavedRecordsByteForByte) {
    struct Case {
        const char* name;
        void (*make)(program::ProgramState&);
        std::string bytes;
    };
    const Case cases[] = {
        {"defaults", [](program::ProgramState&) {},
         std::string("\x0B\x00"
                     "0"
                     "\x01\x00"
                     "\x00\x00"
                     "\x00\x00",
                     9) +
             Repeat(" 0 ", 13) + std::string("\x32\x00", 2)},
        {"three matches, X, permutation, autosave off",
         [](program::ProgramState& s) {
             s.system.matchCount = 3;
             s.system.drawCharacter = 'X';
             s.system.coverage.fill({' ', 'X', ' '});
             SetCoverage(s.system, {"1X2", "1 2"});
             s.system.method = engine::ReductionMethod::kPermutation;
             s.system.DeriveMultiWayData();
             s.autosaveOption = program::kAutosaveOff;
         },
         std::string("\x03\x00"
                     "X"
                     "\x03\x00"
                     "\x03\x00"
                     "\x01\x00",
                     9) +
             "1X21 2" + Repeat(" X ", 11) + std::string("\x32\x00", 2)},
        {"thirteen two-way matches, maximum method",
         [](program::ProgramState& s) {
             s.system.matchCount = 13;
             s.system.coverage.fill({'1', ' ', '2'});
             s.system.method = engine::ReductionMethod::kMinus1Maximum;
             s.system.DeriveMultiWayData();
         },
         std::string("\x0D\x00"
                     "0"
                     "\x02\x00"
                     "\x01\x00"
                     "\x00\x00",
                     9) +
             Repeat("1 2", 13) + std::string("\x32\x00", 2)},
        {"the unusual state", MakeUnusual,
         std::string("\x0C\x00"
                     "X"
                     "\x03\x00"
                     "\x04\x00"
                     "\x01\x00",
                     9) +
             "1X21 2 X 1X  X21    21X21 2 X 1X21X21  \xD2\x04"},
    };
    for (const Case& c : cases) {
        std::string bytes = RecordOf(c.make);
        ASSERT_EQ(bytes.size(), 50u) << c.name;
        EXPECT_EQ(bytes, c.bytes) << c.name;
    }
}

TEST_F(SettingsFile, MissingOrShortFileGivesTheDefaultsALongOneItsFirstRecord) {
    const std::string unusual = RecordOf(MakeUnusual);
    MakeUnusual(state);
    Load(state);  // no file
    ExpectDefaults(state);

    MakeUnusual(state);
    WriteBytes(Path(), unusual.substr(0, 47));
    Load(state);
    ExpectDefaults(state);

    WriteBytes(Path(), unusual + RecordOf([](program::ProgramState&) {}));  // 100 bytes
    Load(state);
    TempDir other;
    program::ProgramState expected{os::ProgramFiles(other.Path())};
    MakeUnusual(expected);
    ExpectSameSettings(state, expected);

    // The 48 bytes a file written before the stake holds: its settings, the default stake.
    WriteBytes(Path(), unusual.substr(0, 48));
    Load(state);
    expected.stakeCents = 50;
    ExpectSameSettings(state, expected);
    WriteBytes(Path(), unusual.substr(0, 49));
    Load(state);
    ExpectSameSettings(state, expected);

    // Opens, but cannot be read.
    ASSERT_TRUE(testing_support::PutInPlace(testing_support::NoRegularFile::kFolder, Path()));
    Load(state);
    ExpectDefaults(state);
}

TEST_F(SettingsFile, MatchesBeyondTheCountAreKeptAndComeBack) {
    state.system.matchCount = 13;
    SetCoverage(state.system, {"1 2", "1 2", "1 2", "1 2", "1 2", "1 2", "1 2", "1 2", "1 2", "1 2",
                               "1 2", "10 ", "102"});
    state.system.matchCount = 11;
    state.system.DeriveMultiWayData();
    Save(state);
    EXPECT_EQ(ReadBytes(Path()).substr(9 + 33, 6), "10 102");

    TempDir other;
    program::ProgramState loaded{os::ProgramFiles(other.Path())};
    loaded.paths.settings = Path();
    Load(loaded);
    EXPECT_EQ(loaded.system.matchCount, 11);
    EXPECT_EQ(loaded.system.maxWays, 2);
    loaded.system.matchCount = 13;
    loaded.system.DeriveMultiWayData();
    EXPECT_EQ(loaded.system.MatchCoverageText(12), "10 ");
    EXPECT_EQ(loaded.system.MatchCoverageText(13), "102");
    EXPECT_EQ(loaded.system.maxWays, 3);
}

// A record the program cannot have written is refused as a whole, like one that cannot be
// read; only the kept MaxWays is not judged, since loading derives it afresh.
TEST_F(SettingsFile, DamagedRecordsGiveTheDefaults) {
    const std::string good = RecordOf(MakeUnusual);  // 12 matches, "X", method 4, autosave off
    struct Case {
        const char* name;
        std::size_t offset;
        std::string bytes;
        bool taken;
    };
    const Case cases[] = {
        {"no matches", 0, std::string("\x00\x00", 2), false},
        {"fourteen matches", 0, std::string("\x0E\x00", 2), false},
        {"256 matches", 0, std::string("\x00\x01", 2), false},
        {"65535 matches", 0, "\xFF\xFF", false},
        {"thirteen matches", 0, std::string("\x0D\x00", 2), true},
        {"one match", 0, std::string("\x01\x00", 2), true},
        {"draw character x", 2, "x", false},
        {"draw character blank", 2, " ", false},
        {"draw character zero byte", 2, std::string(1, '\0'), false},
        {"draw character 0 beside X columns", 2, "0", false},
        {"method 5", 5, std::string("\x05\x00", 2), false},
        {"method 256", 5, std::string("\x00\x01", 2), false},
        {"method 0", 5, std::string("\x00\x00", 2), true},
        {"autosave 2", 7, std::string("\x02\x00", 2), false},
        {"autosave 256", 7, std::string("\x00\x01", 2), false},
        {"autosave on", 7, std::string("\x00\x00", 2), true},
        {"MaxWays 0", 3, std::string("\x00\x00", 2), true},
        {"MaxWays 9999", 3, "\x0F\x27", true},
        {"2 in column 1", 9, "2", false},
        {"0 in column 2 under X", 10, "0", false},
        {"1 in column 3", 11, "1", false},
        {"zero byte in column 1", 9, std::string(1, '\0'), false},
        {"a match without an outcome", 9 + 3 * 4, "   ", false},
        {"match 13, beyond the count, without an outcome", 9 + 3 * 12, "   ", false},
        {"match 13, beyond the count, with a wrong character", 9 + 3 * 12, "1?2", false},
        {"stake 0,00", 48, std::string("\x00\x00", 2), false},
        {"stake 100,00", 48, "\x10\x27", false},
        {"stake 99,99", 48, "\x0F\x27", true},
        {"match 13, beyond the count, three ways", 9 + 3 * 12, "1X2", true},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        bytes.replace(c.offset, c.bytes.size(), c.bytes);
        WriteBytes(Path(), bytes);
        state.system.matchCount = 5;  // neither the defaults nor the record
        state.autosaveOption = program::kAutosaveOn;
        Load(state);
        if (c.taken) {
            EXPECT_NE(state.system.matchCount, 11) << c.name;
            EXPECT_EQ(state.system.drawCharacter, 'X') << c.name;
        } else {
            ExpectDefaults(state);
            EXPECT_EQ(state.system.matchCount, 11) << c.name;
        }
    }
    EXPECT_EQ(ReadBytes(Path()), good.substr(0, 45) + "1X2" + good.substr(48));  // taken

    std::mt19937 random(9);
    for (int i = 0; i < 200; ++i) {
        std::string noise(50, '\0');
        for (char& b : noise) b = static_cast<char>(random() & 0xFF);
        WriteBytes(Path(), noise);
        Load(state);
        ExpectDefaults(state);
    }
}

TEST_F(SettingsFile, ASaveReplacesTheWholeFileAndLeavesNothingBeside) {
    // Longer than a record: writing over the old file without shortening it would leave 52 old
    // bytes at the end.
    WriteBytes(Path(), std::string(100, '\x7F'));
    MakeUnusual(state);
    Save(state);
    EXPECT_EQ(ReadBytes(Path()), RecordOf(MakeUnusual));
    // A temporary file left by the save would show up in this list.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{kFile});
}

using SettingsFileDeathTest = SettingsFile;

// A save that cannot be written ends the program with the I/O error report, and leaves the
// old file whole and nothing beside it.
TEST_F(SettingsFileDeathTest, AFailingSaveEndsTheProgramAndLeavesTheOldFile) {
    const std::string old = RecordOf(MakeUnusual);
    WriteBytes(Path(), old);
    // The save runs in a child process, so its exit does not end the test. Both processes use the
    // same directory, and the checks below see what the child left there.
    EXPECT_EXIT(testing_support::WithConsoleOnStderr([&] {
                    // Room for the report (31 bytes), not for the record (48).
                    testing_support::DiskFull disk(40);
                    Save(state);
                }),
                testing::ExitedWithCode(101), testing_support::IoErrorReport(101));
    EXPECT_EQ(ReadBytes(Path()), old);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{kFile});

    // The new file is written, but cannot take the place of the old name.
    std::filesystem::remove(Path());
    // A folder with content now has the file's name. The new file cannot replace it, and the inner
    // folder shows afterwards that nothing was removed.
    std::filesystem::create_directories(Path() + "/inside");
    EXPECT_EXIT(testing_support::WithConsoleOnStderr([&] { Save(state); }),
                testing::ExitedWithCode(5), testing_support::IoErrorReport(5));
    EXPECT_TRUE(std::filesystem::is_directory(Path() + "/inside"));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{kFile});
}

// The boxes after loading and saving, on the screen of the running program.
struct SettingsCommands : testing_support::ShellFixture, ::testing::Test {
    // Grows over several runs of the script, so a test either clears it or looks at the newest
    // entry.
    std::vector<std::string> boxes;  // every message box seen while the script paused
    void SetUp() override {
        Start();
        // Runs at the script's pauses, while a box opened by the command is still on the screen.
        // With no box the text is empty and nothing is recorded.
        events.atPause = [this] {
            std::string box = testing_support::ShownMessage(testing_support::ScreenRows(screen));
            if (!box.empty()) boxes.push_back(box);
        };
    }
    // The order matters: the pause after the command lets the box be seen, and only then does
    // Enter close it. The events wait until RunScript.
    void Command(std::uint16_t command) {
        events.script.Add(ui::Event::Command(command));
        events.script.Idle();
        events.script.Keys({ui::keys::kEnter});
    }
};

// A confirmation as its box shows it: the lines (UTF-8) centred in the 34 columns of its text.
std::string Confirmation(std::initializer_list<std::string_view> lines) {
    std::string shown = "Confirm";
    for (std::string_view utf8 : lines) {
        // Converted first, so that an umlaut is one byte and the size equals the number of
        // columns.
        const std::string line = cp437::FromUtf8(utf8);
        // An odd remainder is rounded down: "worden." has 7 characters and gets (34 - 7) / 2 = 13
        // blanks. A line may not be longer than 34, or the unsigned difference would wrap round.
        shown += "\n" + std::string((34 - line.size()) / 2, ' ') + line;
    }
    return shown;
}
const std::string kLoaded = Confirmation({"Die Einstellung ist geladen", "worden."});
const std::string kDamaged =
    Confirmation({"Die Einstellung ist beschädigt.", "Es gelten die Grundeinstellungen."});

TEST_F(SettingsCommands, LoadAndSaveConfirmThemselvesTheAutomaticSaveDoesNot) {
    MakeUnusual(state);
    Command(program::cm::kEinstellungSpeichern);
    RunScript();
    EXPECT_EQ(boxes,
              std::vector<std::string>{Confirmation({"Die Einstellung wurde gespeichert."})});
    EXPECT_EQ(ReadBytes(dir.File(kFile)), RecordOf(MakeUnusual));
    EXPECT_EQ(Windows(), 1);

    state.system = program::EditedSystem{};
    Command(program::cm::kEinstellungLaden);
    RunScript();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], kLoaded);
    EXPECT_EQ(state.system.matchCount, 12);

    SaveSettings(app->CommandContext(), false);
    RunScript();
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(SettingsCommands, LoadingWithoutAFileStillConfirms) {
    MakeUnusual(state);
    Command(program::cm::kEinstellungLaden);
    RunScript();
    EXPECT_EQ(boxes, std::vector<std::string>{kLoaded});
    ExpectDefaults(state);
    // Loading the defaults must not create the file.
    EXPECT_FALSE(std::filesystem::exists(dir.File(kFile)));
}

// "Einstellung laden" confirms what it took: the record, or the defaults for a missing file
// as for a first start; a file that is there but yields no record is reported damaged.
TEST_F(SettingsCommands, LoadingSaysWhetherTheRecordWasTakenOrItWasDamaged) {
    const std::string unusual = RecordOf(MakeUnusual);
    std::string noMatches = unusual;
    noMatches.replace(0, 2, std::string(2, '\0'));
    const std::string path = dir.File(kFile);
    struct Case {
        const char* name;
        // These lambdas capture the path and the records, so a plain function pointer would not
        // do. They return nothing, which ASSERT_TRUE requires of the function it stands in.
        std::function<void()> prepare;
        bool taken;  // the record, else the defaults
        // Separate from taken, because a missing file also gives the defaults but is not reported
        // as damage.
        bool damaged;
    };
    const Case cases[] = {
        {"a record", [&] { WriteBytes(path, unusual); }, true, false},
        {"no file", [] {}, false, false},
        {"47 bytes", [&] { WriteBytes(path, unusual.substr(0, 47)); }, false, true},
        {"no matches", [&] { WriteBytes(path, noMatches); }, false, true},
        {"a folder in its place",
         [&] {
             ASSERT_TRUE(
                 testing_support::PutInPlace(testing_support::NoRegularFile::kFolder, path));
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before left; a missing file is no error here.
        std::filesystem::remove(path);
        c.prepare();
        boxes.clear();
        state.system = program::EditedSystem{};
        state.system.matchCount = 5;  // neither the defaults nor the record
        Command(program::cm::kEinstellungLaden);
        RunScript();
        EXPECT_EQ(boxes, std::vector<std::string>{c.damaged ? kDamaged : kLoaded});
        EXPECT_EQ(state.system.matchCount, c.taken ? 12 : 11);
    }
}

}  // namespace
}  // namespace input
