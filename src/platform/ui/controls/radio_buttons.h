#pragma once
// A cluster of radio buttons, one item per row, continuing in further columns when there
// are more items than rows. Exactly one item is chosen. Cursor keys and Space choose,
// as do a click and the items' shortcut letters.
#include <string>
#include <vector>

#include "platform/ui/views/view.h"

namespace ui {

class RadioButtons : public View {
public:
    RadioButtons(const Rect& bounds, std::vector<std::string> items);

    int Value() const { return value_; }
    void SetValue(int value);

    void Draw() override;
    void HandleEvent(Event& event) override;

private:
    int Count() const { return static_cast<int>(items_.size()); }
    int ColumnWidth() const;
    Point Place(int item) const;
    int ItemAt(Point local) const;
    void Choose(int item);

    std::vector<std::string> items_;
    int value_ = 0;
};

}  // namespace ui
