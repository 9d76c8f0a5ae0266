#include "platform/ui/controls/input_line.h"

#include <algorithm>

#include "platform/ui/core/keys.h"

namespace ui {
namespace {

constexpr std::uint8_t kLeftArrow = 0x11;   // ◄
constexpr std::uint8_t kRightArrow = 0x10;  // ►

// The WordStar control keys the field understands, as the keys they stand for.
std::uint16_t WordStarKey(std::uint16_t code) {
    switch (code) {
        case 0x1F13:
            return keys::kLeft;  // Ctrl-S
        case 0x2004:
            return keys::kRight;  // Ctrl-D
        case 0x2207:
            return keys::kDel;  // Ctrl-G
        case 0x2F16:
            return keys::kIns;  // Ctrl-V
        default:
            return code;
    }
}
constexpr std::uint16_t kCtrlY = 0x1519;

}  // namespace

InputLine::InputLine(const Rect& bounds, int maxLength) : View(bounds), maxLength_(maxLength) {
    setOptions(of::kSelectable | of::kFirstClick);
    setState(sf::kCursorVisible, true);
    setCursor(1, 0);
}

void InputLine::setData(std::string text) {
    if (static_cast<int>(text.size()) > maxLength_) text.resize(maxLength_);
    data_ = std::move(text);
    firstPos_ = 0;
    curPos_ = static_cast<int>(data_.size());
    selectAll(state(sf::kFocused));
}

void InputLine::selectAll(bool on) {
    selStart_ = 0;
    selEnd_ = on ? static_cast<int>(data_.size()) : 0;
    curPos_ = on ? selEnd_ : curPos_;
    keepCursorVisible();
}

void InputLine::setState(std::uint16_t flags, bool on) {
    View::setState(flags, on);
    if (flags & sf::kFocused) selectAll(on);
}

void InputLine::keepCursorVisible() {
    int room = std::max(1, size().x - 2);
    if (curPos_ < firstPos_) firstPos_ = curPos_;
    if (curPos_ - firstPos_ > room) firstPos_ = curPos_ - room;
    setCursor(curPos_ - firstPos_ + 1, 0);
}

void InputLine::draw() {
    int w = size().x;
    if (w <= 0) return;
    Attr normal = color(Role::kInputNormal);
    DrawBuffer b(w);
    b.fill(0, ' ', normal, w);
    int room = std::max(0, w - 2);
    std::string_view visible =
        std::string_view(data_).substr(std::min<std::size_t>(firstPos_, data_.size()));
    b.text(1, visible.substr(0, room), normal);
    if (state(sf::kFocused) && hasSelection()) {
        int from = std::max(selStart_ - firstPos_, 0);
        int to = std::min(selEnd_ - firstPos_, room);
        if (to > from) b.fillAttr(1 + from, color(Role::kInputSelected), to - from);
    }
    if (firstPos_ > 0) b.fill(0, kLeftArrow, color(Role::kInputArrows), 1);
    if (static_cast<int>(data_.size()) - firstPos_ > room)
        b.fill(w - 1, kRightArrow, color(Role::kInputArrows), 1);
    writeLine(0, 0, w, 1, b);
}

void InputLine::deleteSelection() {
    data_.erase(selStart_, selEnd_ - selStart_);
    curPos_ = selStart_;
    selStart_ = selEnd_ = 0;
}

bool InputLine::editKey(std::uint16_t code) {
    int length = static_cast<int>(data_.size());
    switch (code) {
        case keys::kLeft:
            curPos_ = std::max(curPos_ - 1, 0);
            break;
        case keys::kRight:
            curPos_ = std::min(curPos_ + 1, length);
            break;
        case keys::kHome:
            curPos_ = 0;
            break;
        case keys::kEnd:
            curPos_ = length;
            break;
        case keys::kBackspace:
            if (hasSelection())
                deleteSelection();
            else if (curPos_ > 0)
                data_.erase(--curPos_, 1);
            break;
        case keys::kDel:
            if (hasSelection())
                deleteSelection();
            else if (curPos_ < length)
                data_.erase(curPos_, 1);
            break;
        case keys::kIns:
            overwrite_ = !overwrite_;
            break;
        case kCtrlY:
            data_.clear();
            curPos_ = 0;
            break;
        default:
            return false;
    }
    selStart_ = selEnd_ = 0;
    return true;
}

bool InputLine::insertCharacter(std::uint8_t ch) {
    if (ch < 0x20) return false;
    if (hasSelection()) deleteSelection();
    if (overwrite_ && curPos_ < static_cast<int>(data_.size())) {
        data_[curPos_++] = static_cast<char>(ch);
    } else if (static_cast<int>(data_.size()) < maxLength_) {
        data_.insert(data_.begin() + curPos_++, static_cast<char>(ch));
    }
    return true;
}

void InputLine::handleEvent(Event& event) {
    if (event.what == EventType::kMouseDown) {
        int x = makeLocal(event.where).x;
        curPos_ = std::clamp(firstPos_ + x - 1, 0, static_cast<int>(data_.size()));
        selStart_ = selEnd_ = 0;
        keepCursorVisible();
        clearEvent(event);
    } else if (event.what == EventType::kKeyDown && state(sf::kFocused)) {
        if (editKey(WordStarKey(event.keyCode)) || insertCharacter(event.charCode())) {
            keepCursorVisible();
            clearEvent(event);
        }
    }
}

}  // namespace ui
