#include "platform/ui/controls/button.h"

#include <cctype>

#include "platform/ui/core/commands.h"
#include "platform/ui/views/group.h"
#include "platform/ui/core/keys.h"

namespace ui {
namespace {
constexpr std::uint8_t kShadowRight = 0xDC;  // ▄
constexpr std::uint8_t kShadowBelow = 0xDF;  // ▀
constexpr std::uint8_t kShadowSide = 0xDB;   // █
}  // namespace

Button::Button(const Rect& bounds, std::string title, std::uint16_t command, bool isDefault)
    : View(bounds), title_(std::move(title)), command_(command), default_(isDefault) {
    setOptions(of::kSelectable | of::kFirstClick | of::kPostProcess);
}

void Button::draw() {
    int w = size().x;
    int h = size().y;
    if (w <= 0 || h <= 0) return;
    Attr face = state(sf::kFocused) ? color(Role::kButtonSelected)
                : default_          ? color(Role::kButtonDefault)
                                    : color(Role::kButtonNormal);
    Attr shadow = color(Role::kButtonShadow);
    int faceWidth = std::max(1, w - 1);
    int faceRows = std::max(1, h - 1);
    int shift = pressed_ ? 1 : 0;  // a pressed button sits on its shadow
    for (int y = 0; y < h; ++y) {
        DrawBuffer b(w);
        b.fill(0, ' ', shadow, w);
        if (y < faceRows) {
            b.fill(shift, ' ', face, faceWidth);
            if (y == (faceRows - 1) / 2) {
                int x = shift + (faceWidth - ShortcutTextLength(title_)) / 2;
                b.shortcutText(x, title_, face, color(Role::kButtonShortcut));
            }
            if (!pressed_) b.fill(w - 1, y == 0 ? kShadowRight : kShadowSide, shadow, 1);
        } else if (!pressed_) {
            b.fill(1, kShadowBelow, shadow, w - 1);
        }
        writeLine(0, y, w, 1, b);
    }
}

void Button::press() {
    putEvent(Event::Command(command_, this));
}

void Button::handleEvent(Event& event) {
    switch (event.what) {
        case EventType::kMouseDown:
            tracking_ = pressed_ = true;
            setMouseCapture(true);
            clearEvent(event);
            break;
        case EventType::kMouseMove:
            if (!tracking_) break;
            pressed_ = containsMouse(event.where);
            clearEvent(event);
            break;
        case EventType::kMouseUp:
            if (!tracking_) break;
            tracking_ = pressed_ = false;
            setMouseCapture(false);
            if (containsMouse(event.where)) press();
            clearEvent(event);
            break;
        case EventType::kKeyDown: {
            std::uint8_t letter = ShortcutLetter(title_);
            bool byLetter =
                letter != 0 && (event.keyCode == keys::AltCode(letter) ||
                                (owner() && owner()->phase() == Group::Phase::kPostProcess &&
                                 std::toupper(event.charCode()) == letter));
            bool byKey = state(sf::kFocused) &&
                         (event.keyCode == keys::kSpace || event.keyCode == keys::kEnter);
            if (byLetter || byKey) {
                press();
                clearEvent(event);
            }
            break;
        }
        case EventType::kBroadcast:
            if (event.command == cm::kDefault && default_) {
                press();
                clearEvent(event);
            }
            break;
        default:
            break;
    }
}

}  // namespace ui
