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

    const std::string& Data() const { return data_; }
    void SetData(std::string text);
    int CursorPosition() const { return curPos_; }

    void Draw() override;
    void HandleEvent(Event& event) override;
    void SetState(std::uint16_t flags, bool on) override;

private:
    bool HasSelection() const { return selEnd_ > selStart_; }
    void SelectAll(bool on);
    void DeleteSelection();
    bool EditKey(std::uint16_t code);
    bool InsertCharacter(std::uint8_t ch);
    void KeepCursorVisible();

    std::string data_;
    int maxLength_;
    int curPos_ = 0;
    int firstPos_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
    bool overwrite_ = false;
};

}  // namespace ui
