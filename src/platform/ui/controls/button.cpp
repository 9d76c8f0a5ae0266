/*
 * Draws a face with a half-block shadow row by row and turns mouse, key and broadcast input into
 * one queued command. A mouse press starts tracking under capture, moves only update pressed_, and
 * the release decides whether Press runs. Keys and the default broadcast call Press at once and
 * leave the tracking state alone.
 */
#include "platform/ui/controls/button.h"

#include "platform/ui/core/commands.h"
#include "platform/ui/core/glyphs.h"
#include "platform/ui/core/keys.h"

namespace ui {
namespace {
constexpr std::uint8_t kShadowRight = glyphs::kLowerHalfBlock;
constexpr std::uint8_t kShadowBelow = glyphs::kUpperHalfBlock;
constexpr std::uint8_t kShadowSide = glyphs::kFullBlock;
}  // namespace

Button::Button(const Rect& bounds, std::string title, std::uint16_t command, bool isDefault)
    : View(bounds), title_(std::move(title)), command_(command), default_(isDefault) {
    SetOptions(of::kSelectable | of::kFirstClick | of::kPostProcess);
}

void Button::Draw() {
    int w = Size().x;
    int h = Size().y;
    if (w <= 0 || h <= 0) return;
    Attr face = State(sf::kFocused) ? Color(Role::kButtonSelected)
                : default_          ? Color(Role::kButtonDefault)
                                    : Color(Role::kButtonNormal);
    Attr shadow = Color(Role::kButtonShadow);
    // The last column and row belong to the shadow: a 10 by 2 button has a face of 9 by 1. At
    // height 1 the face keeps its row and no shadow row is drawn below.
    int faceWidth = std::max(1, w - 1);
    int faceRows = std::max(1, h - 1);
    int shift = pressed_ ? 1 : 0;  // a pressed button sits on its shadow
    for (int y = 0; y < h; ++y) {
        DrawBuffer b(w);
        b.Fill(0, ' ', shadow, w);
        if (y < faceRows) {
            b.Fill(shift, ' ', face, faceWidth);
            if (y == (faceRows - 1) / 2) {
                // With a face 9 wide, "~O~k" counts as 2 columns and starts at column 3, or at 4
                // while pressed.
                int x = shift + (faceWidth - ShortcutTextLength(title_)) / 2;
                b.ShortcutText(x, title_, face, Color(Role::kButtonShortcut));
            }
            if (!pressed_) b.Fill(w - 1, y == 0 ? kShadowRight : kShadowSide, shadow, 1);
        } else if (!pressed_) {
            b.Fill(1, kShadowBelow, shadow, w - 1);
        }
        WriteLine(0, y, w, 1, b);
    }
}

void Button::Press() {
    PutEvent(Event::Command(command_));
}

void Button::HandleEvent(Event& event) {
    switch (event.what) {
        case EventType::kMouseDown:
            tracking_ = pressed_ = true;
            SetMouseCapture(true);
            ClearEvent(event);
            break;
        case EventType::kMouseMove:
            if (!tracking_) break;
            pressed_ = ContainsMouse(event.where);
            ClearEvent(event);
            break;
        case EventType::kMouseUp:
            if (!tracking_) break;
            // Tracking and capture end wherever the release happens; only a release over the
            // button sends the command.
            tracking_ = pressed_ = false;
            SetMouseCapture(false);
            if (ContainsMouse(event.where)) Press();
            ClearEvent(event);
            break;
        case EventType::kKeyDown: {
            bool byLetter = IsShortcutKey(event, ShortcutLetter(title_));
            bool byKey = State(sf::kFocused) &&
                         (event.keyCode == keys::kSpace || event.keyCode == keys::kEnter);
            if (byLetter || byKey) {
                Press();
                ClearEvent(event);
            }
            break;
        }
        case EventType::kBroadcast:
            // Other buttons leave the broadcast uncleared, so it can still reach the default one.
            if (event.command == cm::kDefault && default_) {
                Press();
                ClearEvent(event);
            }
            break;
        default:
            break;
    }
}

}  // namespace ui
