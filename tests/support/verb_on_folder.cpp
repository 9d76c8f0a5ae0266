#include "support/verb_on_folder.h"

#include <cstdio>

#include "input/settings_file.h"
#include "shell/verbs/run_verb.h"
#include "shell/verbs/verb_table.h"

namespace testing_support {
namespace {

std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

}  // namespace

VerbOutcome RunVerbOn(const std::string& folder, std::string_view verb,
                      const shell::VerbArguments& arguments) {
    program::ProgramState state{os::ProgramFiles(folder)};
    input::ProcessSettings(state, input::SettingsMode::kInitial, false, nullptr);
    std::FILE* out = std::tmpfile();
    std::FILE* errors = std::tmpfile();
    VerbOutcome outcome;
    outcome.status = shell::RunVerb(*shell::FindVerb(verb), arguments, state, out, errors);
    outcome.out = ReadAll(out);
    outcome.errors = ReadAll(errors);
    return outcome;
}

}  // namespace testing_support
