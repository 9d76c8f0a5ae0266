#pragma once
// A verb of the command line run in this process on a program state of its own, as a
// second program on the folder would run it: the settings loaded from the folder, and what
// it wrote on its two outputs kept.
#include <string>
#include <string_view>

#include "shell/verbs/verb.h"

namespace testing_support {

struct VerbOutcome {
    int status = -1;
    std::string out;  // UTF-8
    std::string errors;
};

VerbOutcome RunVerbOn(const std::string& folder, std::string_view verb,
                      const shell::VerbArguments& arguments);

}  // namespace testing_support
