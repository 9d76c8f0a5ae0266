#include "platform/ui/controls/label.h"

namespace ui {

Label::Label(const Rect& bounds, std::string text, View* link)
    : View(bounds), text_(std::move(text)), link_(link) {
    SetOptions(of::kPreProcess | of::kPostProcess);
}

void Label::Draw() {
    bool lit = link_ && link_->State(sf::kFocused);
    Attr normal = Color(lit ? Role::kLabelSelected : Role::kLabelNormal);
    DrawBuffer b(Size().x);
    b.Fill(0, ' ', normal, Size().x);
    b.ShortcutText(1, text_, normal, Color(Role::kLabelShortcut));
    WriteLine(0, 0, Size().x, 1, b);
}

void Label::HandleEvent(Event& event) {
    if (!link_) return;
    if (event.what == EventType::kMouseDown || IsShortcutKey(event, ShortcutLetter(text_))) {
        link_->Select();
        ClearEvent(event);
    }
}

}  // namespace ui
