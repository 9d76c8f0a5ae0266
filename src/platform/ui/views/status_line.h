#pragma once
// The status line in the bottom row: items with a key and a command. The application lets
// it see every key first; an item's key becomes its command on the spot. A click on an
// item (released over it) puts its command.
#include <string>
#include <vector>

#include "platform/ui/views/view.h"

namespace ui {

struct StatusItem {
    std::string text;  // with the highlighted part between tildes
    std::uint16_t keyCode = 0;
    std::uint16_t command = 0;
};

class StatusLine : public View {
public:
    StatusLine(const Rect& bounds, std::vector<StatusItem> items);

    void Draw() override;
    void HandleEvent(Event& event) override;

private:
    int ItemAt(Point global) const;

    std::vector<StatusItem> items_;
    int pressed_ = -1;  // the item under the held mouse button
    bool tracking_ = false;
};

}  // namespace ui
