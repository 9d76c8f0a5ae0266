/*
 * Splits a text into lines for a given width and draws them from the top, dropping those below the
 * view's height.
 */
#include "platform/ui/controls/static_text.h"

namespace ui {
namespace {
constexpr char kCentre = 3;
constexpr char kLineBreak = 13;
}  // namespace

std::vector<TextLine> WrapText(std::string_view text, int width) {
    std::vector<TextLine> lines;
    // A zero width would cut nothing from a paragraph and loop forever.
    if (width <= 0) return lines;
    std::size_t w = static_cast<std::size_t>(width);
    while (true) {
        std::size_t end = text.find(kLineBreak);
        std::string_view paragraph = text.substr(0, end);
        bool centred = !paragraph.empty() && paragraph.front() == kCentre;
        if (centred) paragraph.remove_prefix(1);
        // The body runs once even for an empty paragraph, so two breaks in a row leave a blank
        // line.
        do {
            std::size_t cut = paragraph.size();
            std::size_t skip = 0;
            if (cut > w) {
                // Looking one character past the width lets a word end exactly at the edge: "hello
                // world" at width 5 gives "hello" and "world". Without a usable blank the word is
                // split at the width.
                std::size_t blank = paragraph.substr(0, w + 1).rfind(' ');
                cut = blank != std::string_view::npos && blank > 0 ? blank : w;
                skip = blank != std::string_view::npos && blank > 0 ? 1 : 0;
            }
            lines.push_back({std::string(paragraph.substr(0, cut)), centred});
            paragraph.remove_prefix(cut + skip);
        } while (!paragraph.empty());
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

StaticText::StaticText(const Rect& bounds, std::string text)
    : View(bounds), text_(std::move(text)) {}

void StaticText::Draw() {
    int w = Size().x;
    Attr attr = Color(Role::kStaticText);
    std::vector<TextLine> lines = WrapText(text_, w);
    for (int y = 0; y < Size().y; ++y) {
        DrawBuffer b(w);
        b.Fill(0, ' ', attr, w);
        if (y < static_cast<int>(lines.size())) {
            const TextLine& line = lines[y];
            int x = line.centred ? (w - static_cast<int>(line.text.size())) / 2 : 0;
            b.Text(x, line.text, attr);
        }
        WriteLine(0, y, w, 1, b);
    }
}

}  // namespace ui
