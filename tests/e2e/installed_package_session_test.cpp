// The program as the Debian package installs it: test.sh builds the package, unpacks it
// and names the package in VELTRON_PACKAGE and the unpacked root in VELTRON_PACKAGE_ROOT.
// Without them (the package not built) the tests skip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "session_checks.h"
#include "support/command_output.h"
#include "support/temp_dir.h"
#include "tmux_session.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// An unset variable reads as empty, like one set to nothing; a std::string must not be built from
// the null that getenv returns.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Shares the two paths among the tests. They are read when the fixture is constructed, before
// SetUp judges them, and a skip or a failed assertion in SetUp keeps the test's body from running.
class InstalledPackage : public testing::Test {
protected:
    void SetUp() override {
        if (package_.empty() || root_.empty())
            GTEST_SKIP() << "VELTRON_PACKAGE and VELTRON_PACKAGE_ROOT not set: the package "
                            "was not built (test.sh builds and unpacks it)";
        // Variables that are set but name no package or no unpacked program fail the test instead
        // of skipping it, so a broken build does not pass unnoticed.
        ASSERT_TRUE(fs::is_regular_file(package_)) << package_;
        ASSERT_TRUE(fs::is_regular_file(root_ + "/usr/bin/veltron")) << root_;
    }

    const std::string package_ = Variable("VELTRON_PACKAGE");
    const std::string root_ = Variable("VELTRON_PACKAGE_ROOT");
};

TEST_F(InstalledPackage, HoldsTheProgramItsHelpItsManualPageAndItsDocumentsOnly) {
    EXPECT_FALSE(fs::exists(root_ + "/usr/bin/VELTS.HLP"));
    EXPECT_TRUE(fs::is_regular_file(root_ + "/usr/share/veltron/VELTS.HLP"));
    for (const char* document : {"changelog.gz", "copyright"})
        EXPECT_TRUE(fs::is_regular_file(root_ + "/usr/share/doc/veltron/" + document)) << document;
    // The manual page of this source, gzip-compressed as Debian wants it.
    const std::string page = root_ + "/usr/share/man/man1/veltron.1.gz";
    ASSERT_TRUE(fs::is_regular_file(page));
    const fs::path source = fs::path(VELTRON_HELP_FILE).parent_path().parent_path();
    EXPECT_EQ(testing_support::CommandOutput("gzip -dc '" + page + "'"),
              testing_support::ReadBytes((source / "man/veltron.1").string()));
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root_))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 5);
}

TEST_F(InstalledPackage, LintianFindsNoErrorAndNoWarning) {
    // Standard error only warns that lintian runs as root; the findings come on standard output.
    EXPECT_EQ(testing_support::CommandOutput("lintian --fail-on error,warning '" + package_ +
                                             "' 2>/dev/null; echo status $?"),
              "status 0\n");
}

TEST_F(InstalledPackage, ChangelogBeginsWithThePackagesVersion) {
    const std::string changelog = root_ + "/usr/share/doc/veltron/changelog.gz";
    EXPECT_EQ(testing_support::CommandOutput("gzip -dc '" + changelog +
                                             "' | dpkg-parsechangelog -l - -S Version"),
              testing_support::CommandOutput("dpkg-deb -f '" + package_ + "' Version"));
}

TEST_F(InstalledPackage, DependsOnThePackagesOfItsSharedLibraries) {
    // The quotes keep a path with blanks one word for the shell. The names are searched for within
    // the field, so version bounds and further packages beside them do no harm.
    std::string depends = testing_support::CommandOutput("dpkg-deb -f '" + package_ + "' Depends");
    for (const char* library : {"libc6", "libstdc++6", "libncursesw6", "libcups2"})
        EXPECT_NE(depends.find(library), std::string::npos) << depends;
    std::string version = testing_support::CommandOutput("dpkg-deb -f '" + package_ + "' Version");
    // Compared whole, with the line end that dpkg-deb prints after the field.
    EXPECT_EQ(version, "3.0\n");
}

TEST_F(InstalledPackage, TellsItsVersion) {
    EXPECT_EQ(testing_support::CommandOutput("'" + root_ + "/usr/bin/veltron' --version"),
              "VELTRON  Version 3.0\n");
}

TEST_F(InstalledPackage, StartsFindsItsHelpAndKeepsItsFilesInTheDataFolder) {
    testing_support::TempDir scratch;
    const std::string dataHome = scratch.File("daten");
    TmuxSession::Options installed;
    // The program runs from the unpacked tree, with no help text beside it, so the help shown
    // below has to come from share/veltron.
    installed.programFolder = root_ + "/usr/bin/";
    // Points the data folder into the scratch folder, which keeps the files of the user running
    // the tests out of play.
    installed.environment = {"XDG_DATA_HOME=" + dataHome};
    TmuxSession session(installed);
    ASSERT_TRUE(session.WaitFor(
        [](const std::vector<std::string>& rows) { return StartPictureAt(rows, 80, 25); }));
    DismissFirstEntry(session);
    session.Keys({"F1"});
    ASSERT_TRUE(session.WaitForText(" HILFE "));
    EXPECT_TRUE(session.WaitForText("VELTRON  Version 3.0   -   H I L F E"));
    ExpectCleanExit(session);
    for (const char* name : {"VELTS.BLD", "VELTS.TRD", "VELTS.TRS", "VELTS.TRG"})
        EXPECT_TRUE(fs::is_regular_file(dataHome + "/veltron/" + name)) << name;
    // The tests share the unpacked tree: a file written here would also upset the count of three
    // in a later run on the same tree.
    EXPECT_FALSE(fs::exists(root_ + "/usr/bin/VELTS.TRD"));
    EXPECT_FALSE(fs::exists(dataHome + "/veltron/VELTS.HLP"));
}

}  // namespace
}  // namespace e2e
