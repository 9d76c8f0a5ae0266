#pragma once
// The clock at the right end of the menu bar. It redraws only when the second has changed
// since it last drew; it starts with impossible values, so the first update always draws.
#include <cstdint>
#include <string>

#include "platform/os/clock.h"
#include "platform/ui/views/view.h"

namespace shell {

class TimeView : public ui::View {
public:
    TimeView(const ui::Rect& bounds, os::Clock& clock);

    void Draw() override;
    virtual std::string FormatTimeText(std::uint16_t hour, std::uint16_t minute,
                                       std::uint16_t second);
    virtual void Update();

private:
    static constexpr std::uint16_t kUnset = 0xFFFF;
    static constexpr std::size_t kMaxTextLength = 10;

    os::Clock& clock_;
    std::uint8_t refresh_ = 1;
    os::DateTime lastTime_{kUnset, kUnset, kUnset, kUnset, kUnset, kUnset};
    std::string timeText_;
};

}  // namespace shell
