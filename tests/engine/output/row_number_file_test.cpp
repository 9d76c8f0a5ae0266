/*
 * Writes lists of row numbers to VELTS.TRD and reads them back as 16-bit words: a count, then that
 * many rows. Writing fills a FileReplacement, which PutInPlace then turns into the file, while
 * reading builds a RowNumberList in the memory of the call. A failure shows in the run, which is
 * stopped, and in the message left in the folder.
 */
#include "engine/output/row_number_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/os/cp437.h"
#include "support/disk_full.h"
#include "support/engine_messages.h"
#include "support/no_regular_file.h"
#include "support/run_fixture.h"

using testing_support::RowFile;
using testing_support::RunFixture;
using testing_support::Words;

namespace {

std::vector<std::uint16_t> Rows(const engine::RowNumberList& list) {
    return {list.Used().begin(), list.Used().end()};
}

}  // namespace

// An empty list gives a file too, a lone count of 0. The other list is unsorted and holds the
// largest 16-bit value, so order and full range must survive. Writer and reader have separate
// folders; the copied file is what links them.
TEST(RowNumberFile, WritesCountThenRowsAndReadsThemBack) {
    for (const std::vector<std::uint16_t>& rows :
         {std::vector<std::uint16_t>{}, std::vector<std::uint16_t>{1, 300, 65535, 2}}) {
        RunFixture writer;
        writer.Keep(rows);
        os::FileReplacement pending;
        engine::WriteRowNumberFile(writer.run, writer.kept, pending);
        ASSERT_FALSE(writer.run.Stopped());
        ASSERT_EQ(pending.PutInPlace(), 0);
        EXPECT_EQ(writer.folder.Read("VELTS.TRD"), RowFile(rows));

        RunFixture reader;
        std::filesystem::copy_file(writer.folder.File("VELTS.TRD"),
                                   reader.folder.File("VELTS.TRD"));
        const engine::RowNumberList read = engine::ReadRowNumberFile(reader.run);
        ASSERT_FALSE(reader.run.Stopped());
        EXPECT_EQ(Rows(read), rows);
    }
}

TEST(RowNumberFile, WordsAfterTheAnnouncedRowsAreIgnored) {
    RunFixture f;
    f.folder.Write("VELTS.TRD", Words({2, 7, 8, 9, 10}));
    const engine::RowNumberList read = engine::ReadRowNumberFile(f.run);
    ASSERT_FALSE(f.run.Stopped());
    EXPECT_EQ(Rows(read), (std::vector<std::uint16_t>{7, 8}));
}

TEST(RowNumberFile, AFileThatCannotBeReadStopsTheCall) {
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // none: no file
        // A function, because the path is known only once the fixture has its folder.
        std::string (*message)(const std::string& path);
    };
    // Without a file the open fails. The other files open but end too early, such as a count of 5
    // with 3 rows behind it.
    const Case cases[] = {
        {"missing", std::nullopt, testing_support::OpenFailed},
        {"empty", std::string(), testing_support::ReadFailed},
        {"half a count", std::string("\x01", 1), testing_support::ReadFailed},
        {"fewer rows than announced", Words({5, 1, 2, 3}), testing_support::ReadFailed},
        {"half a row", Words({1}) + "\x07", testing_support::ReadFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFixture f;
        if (c.bytes) f.folder.Write("VELTS.TRD", *c.bytes);
        engine::ReadRowNumberFile(f.run);
        EXPECT_TRUE(f.run.Stopped());
        EXPECT_EQ(f.folder.Message(), c.message(f.folder.File("VELTS.TRD")));
    }
}

// The file is complete, so memory is the obstacle: 600 rows of 2 bytes need 1200, and 1000 lie
// beyond the reserve.
TEST(RowNumberFile, TheListComesFromTheCallsMemory) {
    RunFixture f(engine::kMemoryReserve + 1000);
    f.folder.Write("VELTS.TRD", Words({600}) + std::string(1200, '\x01'));
    engine::ReadRowNumberFile(f.run);
    EXPECT_TRUE(f.run.Stopped());
    EXPECT_EQ(f.folder.Message(), testing_support::kOutOfMemoryMessage);
}

// A FIFO is refused without waiting for a reader.
TEST(RowNumberFile, FilesThatCannotBeWrittenStopTheCall) {
    os::FileReplacement pending;
    for (testing_support::NoRegularFile what : testing_support::kNoRegularFiles) {
        SCOPED_TRACE(testing_support::Describe(what));
        RunFixture f;
        ASSERT_TRUE(testing_support::PutInPlace(what, f.folder.File("VELTS.TRD")));
        f.Keep({1});
        engine::WriteRowNumberFile(f.run, f.kept, pending);
        EXPECT_TRUE(f.run.Stopped());
        EXPECT_EQ(f.folder.Message(), testing_support::OpenFailed(f.folder.File("VELTS.TRD")));
    }

    // Eight two-way matches give the 256 rows to keep; with the count that makes 2 + 512 bytes,
    // about twice what the disk takes.
    RunFixture full;
    full.System({"10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 ", "10 "});
    full.KeepFirst(256);  // 514 bytes
    {
        testing_support::DiskFull disk(256);  // enough for the message only
        engine::WriteRowNumberFile(full.run, full.kept, pending);
    }
    EXPECT_TRUE(full.run.Stopped());
    EXPECT_EQ(full.folder.Message(), testing_support::WriteFailed(full.folder.File("VELTS.TRD")));
    // A failed write leaves nothing waiting that a later PutInPlace could move over the existing
    // file.
    EXPECT_FALSE(pending.Pending());
}
