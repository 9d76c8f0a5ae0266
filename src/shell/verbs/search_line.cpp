#include "shell/verbs/search_line.h"

#include <string>

#include "program/dialogs/search_texts.h"

namespace shell {
namespace {

constexpr std::string_view kEraseToLineEnd = "\x1b[K";

}  // namespace

void SearchLine::ShowSearch(const engine::SearchState& state) {
    const program::SearchTexts texts = program::DescribeSearch(state);
    std::string line = texts.size;
    if (!texts.bound.empty()) line += "   " + texts.bound;
    line += "   " + texts.elapsed;
    // The maximum method's best so far last and short, so that the line keeps to 80 columns.
    if (!texts.best.empty()) line += "   Beste " + std::to_string(state.best);
    Rewrite(line);
    shown_ = true;
}

void SearchLine::Clear() {
    if (shown_) Rewrite("");
    shown_ = false;
}

void SearchLine::Rewrite(const std::string& text) {
    std::fputs(("\r" + text + std::string(kEraseToLineEnd)).c_str(), terminal_);
    std::fflush(terminal_);
}

}  // namespace shell
