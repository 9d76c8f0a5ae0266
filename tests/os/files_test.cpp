/*
 * Checks file access on real files in temporary folders: text and word encoding, refusal of things
 * that are not regular files, replacement by rename, removal of leftovers, and the numbers and
 * messages of fatal errors. Expected bytes are read back with ReadBytes, independently of the
 * readers under test. Writers build a temporary file beside the target, so content counts as
 * written only after Close, or after CloseAside followed by PutInPlace. The last two tests end a
 * process, so they run as death tests in a child.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/os/binary_file.h"
#include "platform/os/file_replacement.h"
#include "platform/os/io_error.h"
#include "platform/os/program_files.h"
#include "platform/os/text_file.h"
#include "support/console_on_stderr.h"
#include "support/no_regular_file.h"
#include "support/temp_dir.h"

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(ProgramFiles, PathIsDirectoryPlusName) {
    // A slash is added between folder and name only when the folder lacks one, so "/opt/v" and
    // "/opt/v/" give the same paths. An empty folder adds none, as "/VELTS.TRS" would point at the
    // root; Folder() shows it as "./" instead.
    EXPECT_EQ(os::ProgramFiles("/opt/v").MakeProgramPath("VELTS.TRS"), "/opt/v/VELTS.TRS");
    EXPECT_EQ(os::ProgramFiles("/opt/v/").MakeProgramPath(""), "/opt/v/");
    EXPECT_EQ(os::ProgramFiles("").MakeProgramPath("VELTS.TRS"), "VELTS.TRS");
    EXPECT_EQ(os::ProgramFiles("/opt/v").Folder(), "/opt/v/");
    EXPECT_EQ(os::ProgramFiles("").Folder(), "./");
    std::string own = os::ProgramFiles::OfRunningProgram().Directory();
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.back(), '/');
}

TEST(BinaryFile, WordsAreLittleEndianAndShortReadsFail) {
    TempDir dir;
    auto out = os::BinaryFile::Create(dir.File("w"));
    // The low byte goes first: 0x0102 is stored as 02 01. Close is part of the condition because
    // the bytes do not appear under the name before it.
    ASSERT_TRUE(out.WriteU16(0xFFFF) && out.WriteU16(0x0102) && out.Close());
    EXPECT_EQ(ReadBytes(dir.File("w")), std::string("\xFF\xFF\x02\x01", 4));

    WriteBytes(dir.File("odd"), "\x05");
    auto in = os::BinaryFile::OpenForReading(dir.File("odd"));
    std::uint16_t value = 0;
    // One byte is half a word; the read must report failure rather than pass off the half as a
    // value.
    EXPECT_FALSE(in.ReadU16(value));
    EXPECT_FALSE(os::BinaryFile::OpenForReading(dir.File("missing")).IsOpen());
}

TEST(TextFile, WritesCrLfAndReadsLineEndsCtrlZAndLongLines) {
    TempDir dir;
    auto out = os::TextFileWriter::Create(dir.File("t"));
    // Write adds no line end, while WriteLine("") yields a bare CR LF, hence the two pairs in a
    // row before "ohne".
    ASSERT_TRUE(out.WriteLine("eins") && out.WriteLine("") && out.Write("ohne") && out.Close());
    EXPECT_EQ(ReadBytes(dir.File("t")), "eins\r\n\r\nohne");

    std::string longLine(300, 'a');
    // The literal is split after \x1A because a hex escape takes in every hex digit that follows,
    // and the "da" of "danach" would be two more.
    WriteBytes(dir.File("r"), "a\r\nb\n" + longLine +
                                  "\r\nc\x1A"
                                  "danach\r\n");
    auto in = os::TextFileReader::Open(dir.File("r"));
    std::vector<std::string> lines;
    while (auto line = in.ReadLine()) lines.push_back(*line);
    // Of the 300 characters 255 are kept, and the other 45 are dropped rather than returned as a
    // line of their own. "c" counts as a line although Ctrl-Z ends it without CR LF; the text
    // behind Ctrl-Z is not read.
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", std::string(255, 'a'), "c"}));
}

TEST(TextFile, TellsWhetherTheTextHasEnded) {
    TempDir dir;
    // For "a\r\nb" the answers are false before "a", false before "b" and true after it: a last
    // line without a line end still counts. A lone "\r\n" is one empty line, so it does not start
    // at its end.
    const struct {
        std::string bytes;
        std::vector<bool> atEndBeforeEachLine;  // and once more after the last line
    } cases[] = {
        {"", {true}},
        {"a\r\n", {false, true}},
        {"a\r\nb", {false, false, true}},
        {"a\r\n\x1A"
         "danach\r\n",
         {false, true}},
        {"\r\n", {false, true}},
    };
    for (const auto& c : cases) {
        WriteBytes(dir.File("t"), c.bytes);
        auto in = os::TextFileReader::Open(dir.File("t"));
        std::vector<bool> seen;
        while (true) {
            seen.push_back(in.AtEnd());
            // A failed read also stops the loop, so a reader that wrongly denies the end gives a
            // mismatch instead of an endless test.
            if (seen.back() || !in.ReadLine()) break;
        }
        EXPECT_EQ(seen, c.atEndBeforeEachLine) << c.bytes;
    }
}

TEST(ProgramFile, ANonRegularFileFailsToOpenAtOnce) {
    TempDir dir;
    using testing_support::NoRegularFile;
    // A plain blocking open of a FIFO for reading waits until somebody opens it for writing, so a
    // regression here would show as a hanging test.
    ASSERT_TRUE(testing_support::PutInPlace(NoRegularFile::kFifo, dir.File("fifo")));
    ASSERT_TRUE(testing_support::PutInPlace(NoRegularFile::kFolder, dir.File("folder")));
    struct Case {
        const char* name;
        int error;
    };
    for (Case c : {Case{"fifo", EACCES}, Case{"folder", EISDIR}, Case{"/dev/null", EACCES}}) {
        SCOPED_TRACE(c.name);
        std::string path = c.name[0] == '/' ? c.name : dir.File(c.name);
        // Create must refuse as early as reading does, before anything is written, although the
        // bytes would first go to a temporary file.
        for (bool forReading : {true, false}) {
            os::BinaryFile file =
                forReading ? os::BinaryFile::OpenForReading(path) : os::BinaryFile::Create(path);
            EXPECT_FALSE(file.IsOpen());
            EXPECT_EQ(file.Error(), c.error);
        }
        os::TextFileReader reader = os::TextFileReader::Open(path);
        EXPECT_FALSE(reader.IsOpen());
        EXPECT_EQ(reader.Error(), c.error);
        os::TextFileWriter writer = os::TextFileWriter::Create(path);
        EXPECT_FALSE(writer.IsOpen());
        EXPECT_EQ(writer.Error(), c.error);
        EXPECT_EQ(os::ClassicIoErrorNumber(c.error, os::IoOperation::Open), 5);
    }
    // A regular file reached through a link is a regular file, and blocks nothing after.
    WriteBytes(dir.File("real"), "ab");
    ASSERT_EQ(symlink(dir.File("real").c_str(), dir.File("link").c_str()), 0);
    auto in = os::BinaryFile::OpenForReading(dir.File("link"));
    std::uint16_t value = 0;
    EXPECT_TRUE(in.ReadU16(value));
    // 'a' (0x61) is the low byte and 'b' (0x62) the high one.
    EXPECT_EQ(value, 0x6261);
}

// Every way the program writes a file makes it anew beside the old one and renames it into
// place: a link in the file's place is replaced, never followed, so nothing outside the
// folder is written or created.
TEST(FileReplacement, ALinkInTheFilesPlaceIsReplacedNotFollowed) {
    struct Writer {
        const char* name;
        std::function<bool(const std::string& path)> write;  // writes "new"
    };
    const Writer writers[] = {
        {"binary file",
         [](const std::string& path) {
             auto file = os::BinaryFile::Create(path);
             const std::uint8_t bytes[] = {'n', 'e', 'w'};
             return file.Write(bytes) && file.Close();
         }},
        {"text file",
         [](const std::string& path) {
             auto file = os::TextFileWriter::Create(path);
             return file.Write("new") && file.Close();
         }},
        {"whole text", [](const std::string& path) { return os::WriteWholeTextFile(path, "new"); }},
        {"record file",
         [](const std::string& path) {
             const std::uint8_t bytes[] = {'n', 'e', 'w'};
             // This entry reports true whatever happened; the bytes compared in the loop below are
             // its real check.
             os::WriteFileOrEnd(path, bytes);
             return true;
         }},
    };
    for (const Writer& w : writers) {
        // The two kinds of link catch different mistakes: writing through a live link would change
        // "precious", writing through a dangling one would create it.
        for (bool dangling : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (dangling ? ", dangling link" : ", link"));
            TempDir folder, outside;
            if (!dangling) WriteBytes(outside.File("precious"), "precious");
            ASSERT_EQ(symlink(outside.File("precious").c_str(), folder.File("VELTS.X").c_str()), 0);
            ASSERT_TRUE(w.write(folder.File("VELTS.X")));
            // symlink_status looks at the entry itself. Plain status would follow a surviving link
            // to its target and report a regular file.
            EXPECT_TRUE(std::filesystem::is_regular_file(
                std::filesystem::symlink_status(folder.File("VELTS.X"))));
            EXPECT_EQ(ReadBytes(folder.File("VELTS.X")), "new");
            EXPECT_EQ(std::filesystem::exists(outside.File("precious")), !dangling);
            if (!dangling) {
                EXPECT_EQ(ReadBytes(outside.File("precious")), "precious");
            }
        }
    }
}

TEST(FileReplacement, TheOldFileStaysWholeUntilTheNewOneIsPutInPlace) {
    TempDir dir;
    const std::string path = dir.File("VELTS.TRD");
    WriteBytes(path, "old");
    // 0600 is narrower than what a new file gets under the usual umask, so the mode check at the
    // end can tell a kept mode from a default one.
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    const std::uint8_t bytes[] = {'n', 'e', 'w'};
    {
        auto dropped = os::BinaryFile::Create(path);  // never closed, as a write cut short
        ASSERT_TRUE(dropped.Write(bytes));
        EXPECT_EQ(ReadBytes(path), "old");
    }
    // Leaving the scope without Close must also delete the temporary file; the one entry left is
    // the old file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);

    os::FileReplacement pending;
    auto aside = os::BinaryFile::Create(path);
    // CloseAside finishes the new file but leaves the rename to pending, so for a while both
    // versions exist in full under different names.
    ASSERT_TRUE(aside.Write(bytes) && aside.CloseAside(pending));
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(ReadBytes(pending.TemporaryPath()), "new");
    // Zero means success. From here the temporary name is gone, which the entry count below
    // confirms.
    ASSERT_EQ(pending.PutInPlace(), 0);
    EXPECT_EQ(ReadBytes(path), "new");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);  // the replaced file's access mode is kept
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(FileReplacement, AbandonedTemporaryFilesOfTheNamedFilesAreRemoved) {
    TempDir dir;
    // Leftovers are recognised by a listed name followed by ".NEU", with or without numbers.
    // VELTS.TRDX merely begins like a listed name and OTHER.TRD is not listed, so both of those
    // files must survive.
    for (const char* name :
         {"VELTS.TRD.NEU-12-0", "VELTS.EST.NEU", "VELTS.TRD", "VELTS.TRDX", "OTHER.TRD.NEU-1-1"})
        WriteBytes(dir.File(name), "x");
    os::RemoveAbandonedReplacements(dir.Path(), {"VELTS.TRD", "VELTS.EST"});
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        left.push_back(entry.path().filename().string());
    // Directory iteration has no defined order.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"OTHER.TRD.NEU-1-1", "VELTS.TRD", "VELTS.TRDX"}));
}

TEST(IoError, ErrnoMapsToClassicNumbers) {
    // The operation is passed along with errno; failures to open or create give small numbers
    // here, failed transfers 100 and above.
    EXPECT_EQ(os::ClassicIoErrorNumber(ENOENT, os::IoOperation::Open), 2);
    EXPECT_EQ(os::ClassicIoErrorNumber(ENOTDIR, os::IoOperation::Create), 3);
    EXPECT_EQ(os::ClassicIoErrorNumber(EACCES, os::IoOperation::Create), 5);
    EXPECT_EQ(os::ClassicIoErrorNumber(EIO, os::IoOperation::Read), 100);
    EXPECT_EQ(os::ClassicIoErrorNumber(ENOSPC, os::IoOperation::Write), 101);
    EXPECT_EQ(os::ClassicIoErrorNumber(EBADF, os::IoOperation::Write), 103);
}

TEST(IoErrorDeathTest, ReportRestoresTheScreenThenPrintsItsLineAndExitsWithItsNumber) {
    // The hook and the exit stay in the child process. EXPECT_EXIT matches only stderr, so the
    // console output has to be led there, including what the hook puts on stdout. The anchored
    // pattern fixes the order, hook first, and leaves the address open as two groups of four hex
    // digits.
    EXPECT_EXIT(testing_support::WithConsoleOnStderr([] {
                    os::SetFatalErrorCleanup([] { std::fputs("restored\n", stdout); });
                    os::ReportFatalIoError(EACCES, os::IoOperation::Create);
                }),
                testing::ExitedWithCode(5),
                "^restored\nRuntime error 5 at [0-9A-F]{4}:[0-9A-F]{4}\n$");
}

TEST(IoErrorDeathTest, ConsoleMessageRestoresTheScreenThenPrintsItsLineAndExitsWithOne) {
    EXPECT_EXIT(testing_support::WithConsoleOnStderr([] {
                    os::SetFatalErrorCleanup([] { std::fputs("restored\n", stdout); });
                    // The text is passed without a line end, yet the pattern demands one after it,
                    // so the function has to add it.
                    os::EndWithConsoleMessage("Datei X kann nicht gelesen werden.");
                }),
                testing::ExitedWithCode(1), "^restored\nDatei X kann nicht gelesen werden\\.\n$");
}
