#pragma once
// A one-line text field of a given maximum length. On receiving the focus its whole text
// is selected, so that typing replaces it. Keys: characters, Backspace, Del, Ins
// (overwrite), Home, End, Left, Right, and their WordStar forms Ctrl-S, D, G, V, Y.
#include <string>

#include "platform/ui/views/view.h"

namespace ui {

class InputLine : public View {
public:
    InputLine(const Rect& bounds, int maxLength);

    const std::string& data() const { return data_; }
    void setData(std::string text);
    int cursorPosition() const { return curPos_; }

    void draw() override;
    void handleEvent(Event& event) override;
    void setState(std::uint16_t flags, bool on) override;

private:
    bool hasSelection() const { return selEnd_ > selStart_; }
    void selectAll(bool on);
    void deleteSelection();
    bool editKey(std::uint16_t code);
    bool insertCharacter(std::uint8_t ch);
    void keepCursorVisible();

    std::string data_;
    int maxLength_;
    int curPos_ = 0;
    int firstPos_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
    bool overwrite_ = false;
};

}  // namespace ui
