/*
 * Checks how the list of kept rows is stored in VELTS.TRD and loaded again: one 16-bit count, then
 * that many row numbers. The write tests fill a run's list and inspect the file, the read tests
 * supply the bytes and inspect the list. Failures show in the run's stopped state and in the
 * folder's message, which tells opening, reading, writing and memory apart.
 */
#include "engine/row_number_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/os/cp437.h"
#include "support/disk_full.h"
#include "support/run_fixture.h"

using testing_support::RunFixture;
using testing_support::Words;

namespace {

const std::string kOpenFailed = cp437::FromUtf8("Fehler beim öffnen von ");
const std::string kOutOfMemory =
    cp437::FromUtf8("Für das gewählte Mehrwegsystem ist der Speicher zu klein !");

std::vector<std::uint16_t> Rows(const engine::RowNumberList& list) {
    return {list.Used().begin(), list.Used().end()};
}

}  // namespace

TEST(RowNumberFile, WritesCountThenRowsAndReadsThemBack) {
    // The empty list checks a lone count of zero. In the other, 300 needs both bytes, 65535 is the
    // largest 16-bit value, and the trailing 2 would move if the rows were sorted.
    for (const std::vector<std::uint16_t>& rows :
         {std::vector<std::uint16_t>{}, std::vector<std::uint16_t>{1, 300, 65535, 2}}) {
        RunFixture writer;
        writer.Keep(rows);
        engine::WriteRowNumberFile(writer.run);
        ASSERT_FALSE(writer.run.Stopped());
        std::vector<std::uint16_t> words{static_cast<std::uint16_t>(rows.size())};
        words.insert(words.end(), rows.begin(), rows.end());
        EXPECT_EQ(writer.folder.Read("VELTS.TRD"), Words(words));

        // A second fixture does the reading, so the list can come from nothing but the copied
        // file.
        RunFixture reader;
        std::filesystem::copy_file(writer.folder.File("VELTS.TRD"),
                                   reader.folder.File("VELTS.TRD"));
        engine::ReadRowNumberFile(reader.run);
        ASSERT_FALSE(reader.run.Stopped());
        EXPECT_EQ(Rows(reader.run.rowList), rows);
    }
}

TEST(RowNumberFile, WordsAfterTheAnnouncedRowsAreIgnored) {
    RunFixture f;
    f.folder.Write("VELTS.TRD", Words({2, 7, 8, 9, 10}));
    engine::ReadRowNumberFile(f.run);
    ASSERT_FALSE(f.run.Stopped());
    EXPECT_EQ(Rows(f.run.rowList), (std::vector<std::uint16_t>{7, 8}));
}

TEST(RowNumberFile, ShortFilesFailWithTheReadMessage) {
    // In turn: no byte, half a count, five rows announced with three present, and one row cut to a
    // single byte.
    for (const std::string& bytes :
         {std::string(), std::string("\x01", 1), Words({5, 1, 2, 3}), Words({1}) + "\x07"}) {
        RunFixture f;
        f.folder.Write("VELTS.TRD", bytes);
        engine::ReadRowNumberFile(f.run);
        EXPECT_TRUE(f.run.Stopped());
        EXPECT_EQ(f.folder.Message(), "Lesefehler in der Datei " + f.folder.File("VELTS.TRD"))
            << bytes.size();
    }
}

TEST(RowNumberFile, AMissingFileFailsWithTheOpenMessage) {
    RunFixture f;
    engine::ReadRowNumberFile(f.run);
    EXPECT_TRUE(f.run.Stopped());
    EXPECT_EQ(f.folder.Message(), kOpenFailed + f.folder.File("VELTS.TRD"));
}

TEST(RowNumberFile, TheListComesFromTheCallsMemory) {
    RunFixture f(engine::kMemoryReserve + 1000);
    // The file is complete, but 600 rows need 1200 bytes and just 1000 lie beyond the reserve.
    f.folder.Write("VELTS.TRD", Words({600}) + std::string(1200, '\x01'));
    engine::ReadRowNumberFile(f.run);
    EXPECT_TRUE(f.run.Stopped());
    EXPECT_EQ(f.folder.Message(), kOutOfMemory);
}

TEST(RowNumberFile, FilesThatCannotBeWrittenStopTheCall) {
    RunFixture notCreated;
    std::filesystem::create_directory(notCreated.folder.File("VELTS.TRD"));
    notCreated.Keep({1});
    engine::WriteRowNumberFile(notCreated.run);
    EXPECT_TRUE(notCreated.run.Stopped());
    EXPECT_EQ(notCreated.folder.Message(), kOpenFailed + notCreated.folder.File("VELTS.TRD"));

    RunFixture full;
    full.System({"10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 "});
    full.KeepFirst(256);  // 514 bytes
    {
        // The count adds a word to the rows, 2 * (256 + 1) = 514, so this limit cuts the file. It
        // ends with the block, before the message is read.
        testing_support::DiskFull disk(256);  // enough for the message only
        engine::WriteRowNumberFile(full.run);
    }
    EXPECT_TRUE(full.run.Stopped());
    EXPECT_EQ(full.folder.Message(), "Schreibfehler. " + full.folder.File("VELTS.TRD"));

    RunFixture fifo;  // no regular file: refused without waiting for a reader
    ASSERT_EQ(mkfifo(fifo.folder.File("VELTS.TRD").c_str(), 0644), 0);
    fifo.Keep({1});
    engine::WriteRowNumberFile(fifo.run);
    EXPECT_EQ(fifo.folder.Message(), kOpenFailed + fifo.folder.File("VELTS.TRD"));
}
