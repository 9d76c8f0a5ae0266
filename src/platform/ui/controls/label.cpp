#include "platform/ui/controls/label.h"

#include <cctype>

#include "platform/ui/views/group.h"
#include "platform/ui/core/keys.h"

namespace ui {

Label::Label(const Rect& bounds, std::string text, View* link)
    : View(bounds), text_(std::move(text)), link_(link) {
    setOptions(of::kPreProcess | of::kPostProcess);
}

void Label::draw() {
    bool lit = link_ && link_->state(sf::kFocused);
    Attr normal = color(lit ? Role::kLabelSelected : Role::kLabelNormal);
    DrawBuffer b(size().x);
    b.fill(0, ' ', normal, size().x);
    b.shortcutText(1, text_, normal, color(Role::kLabelShortcut));
    writeLine(0, 0, size().x, 1, b);
}

void Label::handleEvent(Event& event) {
    if (!link_) return;
    if (event.what == EventType::kMouseDown) {
        link_->select();
        clearEvent(event);
    } else if (event.what == EventType::kKeyDown) {
        std::uint8_t letter = ShortcutLetter(text_);
        if (letter == 0) return;
        bool postProcess = owner() && owner()->phase() == Group::Phase::kPostProcess;
        if (event.keyCode == keys::AltCode(letter) ||
            (postProcess && std::toupper(event.charCode()) == letter)) {
            link_->select();
            clearEvent(event);
        }
    }
}

}  // namespace ui
