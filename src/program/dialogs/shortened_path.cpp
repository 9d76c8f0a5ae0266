/*
 * Shortens a path inside a text by trying ever smaller cuts until the wrapped text fits its room,
 * and shows the result in a message box. Fits measures with the same WrapText for each attempt,
 * and CutPath shares out the characters that are kept.
 */
#include "program/dialogs/shortened_path.h"

#include <algorithm>

#include "platform/ui/controls/static_text.h"

namespace program {
namespace {

// Code page 437 has no ellipsis character.
constexpr std::string_view kCut = "...";

bool Fits(std::string_view text, TextRoom room) {
    return ui::WrapText(text, room.width).size() <= static_cast<std::size_t>(room.lines);
}

// The path with `kept` of its characters, the end at least `nameLength` of them.
std::string CutPath(std::string_view path, std::size_t kept, std::size_t nameLength) {
    // The end gets the larger half: 11 kept characters split into 5 and 6, but a file name part of
    // 8 makes it 3 and 8. kept must not be below nameLength, or kept - end would wrap around.
    const std::size_t end = std::max(kept - kept / 2, nameLength);
    return std::string(path.substr(0, kept - end)) + std::string(kCut) +
           std::string(path.substr(path.size() - end));
}

}  // namespace

std::string ShortenPathToFit(std::string_view text, std::string_view path, TextRoom room) {
    const std::size_t at = path.empty() ? std::string_view::npos : text.find(path);
    const std::size_t slash = path.rfind('/');
    // Counts the '/' as part of the name: "/dir/VELTS.BMS" gives 14 - 4 = 10. Without a slash the
    // whole path is the name and nothing is cut.
    const std::size_t nameLength =
        slash == std::string_view::npos ? path.size() : path.size() - slash;
    std::string shown(text);
    if (at == std::string_view::npos || path.size() <= nameLength + kCut.size() || Fits(text, room))
        return shown;
    // No text longer than the room's characters fits: begin with the longest cut that may.
    const std::size_t beside = text.size() - path.size() + kCut.size();
    // With a room of 3 lines of 40, a text of 150 holding a path of 130 has 20 other characters
    // and 3 dots beside the kept ones, so the search starts at 120 - 23 = 97. The comparison below
    // keeps the unsigned subtraction from wrapping when the room is too small.
    const std::size_t characters = static_cast<std::size_t>(std::max(room.width * room.lines, 0));
    std::size_t kept = path.size() - kCut.size() - 1;
    kept = std::max(std::min(kept, characters > beside ? characters - beside : 0), nameLength);
    // Wrapping at blanks can waste columns, so a text with few enough characters may still need
    // too many lines; hence the step by step test. The loop ends at nameLength at the latest,
    // whether or not the text fits.
    for (;; --kept) {
        shown = std::string(text.substr(0, at)) + CutPath(path, kept, nameLength) +
                std::string(text.substr(at + path.size()));
        if (kept == nameLength || Fits(shown, room)) return shown;
    }
}

std::uint16_t PathMessageBox(ui::Application& app, std::string_view text, std::string_view path,
                             ui::MessageKind kind) {
    const TextRoom room{ui::kMessageBoxTextWidth, ui::kMessageBoxTextLines};
    return ui::MessageBox(app, ShortenPathToFit(text, path, room), kind);
}

}  // namespace program
