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
    Rewrite(line + "   " + texts.elapsed);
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
