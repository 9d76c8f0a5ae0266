// The maximum method where the system gives the program fewer threads than the machine has
// processors: it searches on those it gets and reports the same rows.
#include <gtest/gtest.h>

#include "support/ordinary_user.h"
#include "support/temp_dir.h"
#include "veltron_command.h"

namespace e2e {
namespace {

// As an ordinary user allowed three processes or threads at the most: the search's first
// threads start, the others are refused, and the report is the one of a search on every
// processor.
TEST(CommandLineThreads, FewerThreadsThanProcessorsGiveTheSameRows) {
    const auto command = testing_support::FindUserCommand();
    if (!command) GTEST_SKIP() << testing_support::kNoUserCommand;
    const std::vector<std::string> reduce = {"reduce", "--method", "maximal", "10", "10",
                                             "10",     "10",       "102",     "102"};
    testing_support::TempDir everyProcessor, fewThreads;
    const CommandRun full = RunVeltron(everyProcessor.Path(), reduce);
    ASSERT_EQ(full.status, 0) << full.errors;
    ASSERT_TRUE(testing_support::GiveFolderTo(command->user, fewThreads.Path(), 0700));
    const CommandRun limited =
        RunVeltronBy("/usr/bin/prlimit --nproc=3 " + command->runAs, fewThreads.Path(), reduce);
    EXPECT_EQ(limited.status, 0);
    EXPECT_EQ(limited.errors, "");
    EXPECT_EQ(limited.out, full.out);
}

}  // namespace
}  // namespace e2e
