// `veltron print --output FILE` writes the bytes the print command sends to the printer.
#include <gtest/gtest.h>

#include "input/settings_file.h"
#include "platform/ui/core/keys.h"
#include "results/print_system.h"
#include "shell/startup_files.h"
#include "support/shell_fixture.h"
#include "support/verb_on_folder.h"

namespace shell {
namespace {

using testing_support::RunVerbOn;

TEST(PrintVerb, WritesTheBytesOfThePrintCommandToTheFile) {
    testing_support::ShellFixture f;
    ASSERT_EQ(RunVerbOn(f.dir.Path(), "reduce", {{}, std::vector<std::string>(7, "102")}).status,
              0);
    const std::string output = f.dir.File("druck.txt");
    ASSERT_EQ(RunVerbOn(f.dir.Path(), "print", {{{"output", output}}, {}}).status, 0);

    input::ProcessSettings(f.state, input::SettingsMode::kInitial, false, nullptr);
    PrepareResultFiles(f.state);
    for (int page = 0; page < 10; ++page) f.keyboard.Press(ui::keys::kEnter);
    f.Start();
    f.Keys({ui::keys::kEnter});  // the verdict's box
    results::PrintSystem(f.app->CommandContext());
    const std::string printed = f.printer.Bytes();
    EXPECT_GT(f.printer.lines.size(), 2u * os::kPrinterPageLines);  // over page breaks
    EXPECT_EQ(testing_support::ReadBytes(output), printed);
}

}  // namespace
}  // namespace shell
