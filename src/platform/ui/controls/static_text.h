#pragma once
// Text in a dialog. Character 13 breaks it into lines; a line that begins with character 3
// is centred; lines too long for the width wrap at a blank.
#include <string>
#include <vector>

#include "platform/ui/views/view.h"

namespace ui {

class StaticText : public View {
public:
    StaticText(const Rect& bounds, std::string text);

    void Draw() override;

private:
    std::string text_;
};

struct TextLine {
    std::string text;
    bool centred = false;
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// The lines a text shows in the given width.
std::vector<TextLine> WrapText(std::string_view text, int width);

}  // namespace ui
