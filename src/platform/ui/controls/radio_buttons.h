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

    int value() const { return value_; }
    void setValue(int value);

    void draw() override;
    void handleEvent(Event& event) override;

private:
    int count() const { return static_cast<int>(items_.size()); }
    int columnWidth() const;
    Point place(int item) const;
    int itemAt(Point local) const;
    void choose(int item);

    std::vector<std::string> items_;
    int value_ = 0;
};

}  // namespace ui
