/*
 * Edits one line of bytes with a cursor, a scroll offset and a half-open selection, all of them
 * indexes into data_. A key is mapped from its control form, tried as an editing command and then
 * as a character. Whichever step takes it is followed by KeepCursorVisible, which brings the
 * offset and the screen cursor back in line with curPos_.
 */
#include "platform/ui/controls/input_line.h"

#include <algorithm>

#include "platform/ui/core/glyphs.h"
#include "platform/ui/core/keys.h"

namespace ui {
namespace {

constexpr std::uint8_t kLeftArrow = glyphs::kTriangleLeft;
constexpr std::uint8_t kRightArrow = glyphs::kTriangleRight;

// The WordStar control keys the field understands, as the keys they stand for.
std::uint16_t WordStarKey(std::uint16_t code) {
    switch (code) {
        case keys::kCtrlS:
            return keys::kLeft;
        case keys::kCtrlD:
            return keys::kRight;
        case keys::kCtrlG:
            return keys::kDel;
        case keys::kCtrlV:
            return keys::kIns;
        default:
            return code;
    }
}

}  // namespace

InputLine::InputLine(const Rect& bounds, int maxLength) : View(bounds), maxLength_(maxLength) {
    SetOptions(of::kSelectable | of::kFirstClick);
    SetState(sf::kCursorVisible, true);
    SetCursor(1, 0);
}

void InputLine::SetData(std::string text) {
    // Excess text is cut from the end: with a maximum of 8, ten characters keep their first eight.
    if (static_cast<int>(text.size()) > maxLength_) text.resize(maxLength_);
    data_ = std::move(text);
    firstPos_ = 0;
    curPos_ = static_cast<int>(data_.size());
    SelectAll(State(sf::kFocused));
}

void InputLine::SelectAll(bool on) {
    selStart_ = 0;
    selEnd_ = on ? static_cast<int>(data_.size()) : 0;
    // Switching the selection off leaves the cursor where it is, so SetData on an unfocused field
    // keeps it at the end of the text.
    curPos_ = on ? selEnd_ : curPos_;
    KeepCursorVisible();
}

void InputLine::SetState(std::uint16_t flags, bool on) {
    View::SetState(flags, on);
    // Changes to other flags must not disturb the selection.
    if (flags & sf::kFocused) SelectAll(on);
}

void InputLine::KeepCursorVisible() {
    // The outer columns are kept for the arrows. The cursor may stand just past the last text
    // cell: at width 10, room is 8, and moving from offset 0 to position 12 gives offset 4 and
    // cursor column 9.
    int room = std::max(1, Size().x - 2);
    if (curPos_ < firstPos_) firstPos_ = curPos_;
    if (curPos_ - firstPos_ > room) firstPos_ = curPos_ - room;
    SetCursor(curPos_ - firstPos_ + 1, 0);
}

void InputLine::Draw() {
    int w = Size().x;
    if (w <= 0) return;
    Attr normal = Color(Role::kInputNormal);
    DrawBuffer b(w);
    b.Fill(0, ' ', normal, w);
    int room = std::max(0, w - 2);
    std::string_view visible =
        std::string_view(data_).substr(std::min<std::size_t>(firstPos_, data_.size()));
    b.Text(1, visible.substr(0, room), normal);
    if (State(sf::kFocused) && HasSelection()) {
        // Selection ends are clipped to the visible part: offset 4, room 8 and selection 0 to 12
        // colour columns 1 to 8.
        int from = std::max(selStart_ - firstPos_, 0);
        int to = std::min(selEnd_ - firstPos_, room);
        if (to > from) b.FillAttr(1 + from, Color(Role::kInputSelected), to - from);
    }
    if (firstPos_ > 0) b.Fill(0, kLeftArrow, Color(Role::kInputArrows), 1);
    if (static_cast<int>(data_.size()) - firstPos_ > room)
        b.Fill(w - 1, kRightArrow, Color(Role::kInputArrows), 1);
    WriteLine(0, 0, w, 1, b);
}

void InputLine::DeleteSelection() {
    data_.erase(selStart_, selEnd_ - selStart_);
    // The cursor takes the start of the gap, so this has to happen before the selection is reset.
    curPos_ = selStart_;
    selStart_ = selEnd_ = 0;
}

bool InputLine::EditKey(std::uint16_t code) {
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
            if (HasSelection())
                DeleteSelection();
            else if (curPos_ > 0)
                data_.erase(--curPos_, 1);
            break;
        case keys::kDel:
            if (HasSelection())
                DeleteSelection();
            else if (curPos_ < length)
                data_.erase(curPos_, 1);
            break;
        case keys::kIns:
            overwrite_ = !overwrite_;
            break;
        case keys::kCtrlY:
            data_.clear();
            curPos_ = 0;
            break;
        default:
            // Returning early keeps the selection, which InsertCharacter still needs in order to
            // replace it.
            return false;
    }
    selStart_ = selEnd_ = 0;
    return true;
}

bool InputLine::InsertCharacter(std::uint8_t ch) {
    // Control codes are refused, so such a key stays uncleared for other views.
    if (ch < 0x20) return false;
    if (HasSelection()) DeleteSelection();
    // Overwriting keeps the length, so it works in a full field too; at the end of the text it
    // appends. An insertion into a full field is dropped, but the key still counts as handled.
    if (overwrite_ && curPos_ < static_cast<int>(data_.size())) {
        data_[curPos_++] = static_cast<char>(ch);
    } else if (static_cast<int>(data_.size()) < maxLength_) {
        data_.insert(data_.begin() + curPos_++, static_cast<char>(ch));
    }
    return true;
}

void InputLine::HandleEvent(Event& event) {
    if (event.what == EventType::kMouseDown) {
        int x = MakeLocal(event.where).x;
        // Column 1 shows the character at firstPos_: a click at column 3 with offset 4 gives
        // position 6. Clicks past the text go to its end.
        curPos_ = std::clamp(firstPos_ + x - 1, 0, static_cast<int>(data_.size()));
        selStart_ = selEnd_ = 0;
        KeepCursorVisible();
        ClearEvent(event);
    } else if (event.what == EventType::kKeyDown && State(sf::kFocused)) {
        if (EditKey(WordStarKey(event.keyCode)) || InsertCharacter(event.CharCode())) {
            KeepCursorVisible();
            ClearEvent(event);
        }
    }
}

}  // namespace ui
