/*
 * Lets views draw, move, take colours and pass events without knowing what else is on the screen.
 * Text and character writes end in WriteLine, which asks ExposureOf for the visible cells and
 * writes them to the root group's canvas. Exposure is worked out afresh for each write from the
 * current owner chain and child order, so nothing has to be updated when views move. DrawView adds
 * the final step, flushing the root. Colours, modal ends and mouse capture climb the same owner
 * chain.
 */
#include "platform/ui/views/view.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "platform/os/heap_budget.h"
#include "platform/ui/core/cell_grid.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/views/group.h"

namespace ui {
namespace {

constexpr Point kShadowOffset = {2, 1};
constexpr Attr kShadowAttr = MakeAttr(kDarkGray, kBlack);

// The screen cells a view may write: inside the area each owner gives it, inside the
// screen, and not under a view that lies above it or above one of its owners. Cells in
// the shadow of such a view are written in the shadow's colour.
struct Exposure {
    CellGrid* canvas = nullptr;
    Rect clip;  // screen coordinates
    std::vector<Rect> covers;
    std::vector<Rect> shadows;  // the shadow casters' bounds, moved by the offset

    bool Exposes(Point global) const { return clip.Contains(global) && !Within(covers, global); }
    bool Shadowed(Point global) const { return Within(shadows, global); }

private:
    static bool Within(const std::vector<Rect>& rects, Point global) {
        return std::any_of(rects.begin(), rects.end(),
                           [&](const Rect& r) { return r.Contains(global); });
    }
};

// Climbs from the view to the root, narrowing the clip and collecting what lies above at each
// level. The result is empty if the view or an owner is hidden, if there is no canvas, or if
// nothing of the clip is left. A result doesn't promise a visible cell, since covers are tested
// per cell.
std::optional<Exposure> ExposureOf(const View& view) {
    if (!view.State(sf::kVisible)) return std::nullopt;
    Exposure exposure;
    Point origin = view.MakeGlobal({0, 0});
    exposure.clip = view.DrawArea().Moved(origin.x, origin.y);
    const View* inner = &view;
    while (Group* group = inner->Owner()) {
        if (!group->State(sf::kVisible)) return std::nullopt;
        Point groupOrigin = group->MakeGlobal({0, 0});
        // Each owner limits the branch the view lies in: columns 5 to 14 within an area of columns
        // 1 to 8 leave 5 to 8.
        exposure.clip =
            exposure.clip.Intersect(group->ChildArea(*inner).Moved(groupOrigin.x, groupOrigin.y));
        bool above = false;
        // Children are held from back to front, so only those after the branch being climbed lie
        // above it.
        for (const auto& child : group->Children()) {
            if (child.get() == inner) {
                above = true;
            } else if (above && child->State(sf::kVisible)) {
                Rect bounds = child->Bounds().Moved(groupOrigin.x, groupOrigin.y);
                exposure.covers.push_back(bounds);
                // A caster from (10,5) to (20,10) shades (12,6) to (22,11). The part beneath the
                // caster itself is already barred by its cover, which leaves the strips at the
                // right and bottom.
                if (child->State(sf::kShadow))
                    exposure.shadows.push_back(bounds.Moved(kShadowOffset.x, kShadowOffset.y));
            }
        }
        inner = group;
    }
    const auto* root = dynamic_cast<const Group*>(inner);
    exposure.canvas = root ? const_cast<Group*>(root)->Canvas() : nullptr;
    if (!exposure.canvas) return std::nullopt;
    // Keeps every exposed cell inside the grid, which WriteLine relies on when it indexes the
    // canvas.
    exposure.clip = exposure.clip.Intersect(Rect({0, 0}, exposure.canvas->Size()));
    if (exposure.clip.Empty()) return std::nullopt;
    return exposure;
}

Group* RootOf(View& view) {
    View* top = &view;
    while (top->Owner()) top = top->Owner();
    return dynamic_cast<Group*>(top);
}

}  // namespace

View::~View() {
    // Only a view that was charged has a budget here; the amount returned is the one recorded at
    // charging.
    if (chargedTo_) chargedTo_->Refund(charged_);
}

void View::SetState(std::uint16_t flags, bool on) {
    state_ = on ? state_ | flags : state_ & ~flags;
}

void View::DrawView() {
    // A view that can't be seen is neither drawn nor followed by a flush.
    if (!ExposureOf(*this)) return;
    Draw();
    if (Group* root = RootOf(*this)) root->Flush();
}

void View::HandleEvent(Event&) {}

void View::Locate(Rect bounds) {
    Point min, max;
    SizeLimits(min, max);
    // The top left corner stays and the far edges give way. The upper limit is raised to the lower
    // one because std::clamp needs ordered limits: a minimum of 16 in an owner 10 wide yields 16.
    bounds.b.x = bounds.a.x + std::clamp(bounds.Width(), min.x, std::max(min.x, max.x));
    bounds.b.y = bounds.a.y + std::clamp(bounds.Height(), min.y, std::max(min.y, max.y));
    if (bounds != bounds_) ChangeBounds(bounds);
}

void View::CalcBounds(Rect& bounds, Point delta) const {
    // An edge with its flag moves by the full delta. With delta 5, the high flag alone stretches a
    // width of 20 to 25, while both flags shift the view and keep it at 20.
    if (growMode_ & gf::kLoX) bounds.a.x += delta.x;
    if (growMode_ & gf::kHiX) bounds.b.x += delta.x;
    if (growMode_ & gf::kLoY) bounds.a.y += delta.y;
    if (growMode_ & gf::kHiY) bounds.b.y += delta.y;
}

void View::SizeLimits(Point& min, Point& max) const {
    min = {0, 0};
    max = owner_ ? owner_->Size() : Point{0x7FFF, 0x7FFF};
}

bool View::IsShortcutKey(const Event& event, std::uint8_t letter) const {
    if (event.what != EventType::kKeyDown || letter == 0) return false;
    if (event.keyCode == keys::AltCode(letter)) return true;
    const bool plainLetters =
        State(sf::kFocused) || (owner_ && owner_->CurrentPhase() == Group::Phase::kPostProcess);
    // Only the typed character is raised to upper case, so the letter must be passed in upper
    // case; 0 means no shortcut.
    return plainLetters && std::toupper(event.CharCode()) == letter;
}

void View::Select() {
    if (!(options_ & of::kSelectable) || !owner_) return;
    if (options_ & of::kTopSelect) owner_->BringToFront(this);
    owner_->SetCurrent(this);
}

Point View::MakeGlobal(Point local) const {
    Point p = local + Origin();
    // Adds the origins of all owners, the root included: (1,1) in a view at (3,2) in a window at
    // (10,5) under a root at (0,0) is (14,8).
    for (const Group* g = owner_; g; g = g->Owner()) p = p + g->Origin();
    return p;
}

Point View::MakeLocal(Point global) const {
    return global - MakeGlobal({0, 0});
}

void View::WriteLine(int x, int y, int width, int height, const DrawBuffer& buffer) {
    std::optional<Exposure> exposure = ExposureOf(*this);
    if (!exposure) return;
    // Keeps buffer[i] in range when the caller asks for more than the buffer holds. With a height
    // above 1 the same buffer is repeated in each row.
    width = std::min(width, buffer.Width());
    Point origin = MakeGlobal({0, 0});
    for (int row = y; row < y + height; ++row) {
        for (int i = 0; i < width; ++i) {
            Point global = origin + Point{x + i, row};
            if (!exposure->Exposes(global)) continue;
            Cell& cell = exposure->canvas->At(global);
            cell = buffer[i];
            // Only the attribute is replaced, so the character stays readable in the shadow.
            if (exposure->Shadowed(global)) cell.attr = kShadowAttr;
        }
    }
}

void View::WriteChar(int x, int y, std::uint8_t ch, Attr attr, int count) {
    if (count <= 0) return;
    DrawBuffer buffer(count);
    buffer.Fill(0, ch, attr, count);
    WriteLine(x, y, count, 1, buffer);
}

void View::WriteStr(int x, int y, std::string_view text, Attr attr) {
    // One cell per byte of the text.
    DrawBuffer buffer(static_cast<int>(text.size()));
    buffer.Text(0, text, attr);
    WriteLine(x, y, buffer.Width(), 1, buffer);
}

bool View::CellExposed(Point local) const {
    std::optional<Exposure> exposure = ExposureOf(*this);
    return exposure && exposure->Exposes(MakeGlobal(local));
}

Attr View::Color(Role role) const {
    // The nearest scheme wins, beginning with the view's own; without any up to the root, the blue
    // one serves.
    for (const View* v = this; v; v = v->owner_)
        if (const ColorScheme* s = v->Scheme()) return (*s)[role];
    return SchemeColor(SchemeKind::kBlue, role);
}

void View::PutEvent(const Event& event) {
    if (owner_) owner_->Post(event);
}

void View::EndModal(std::uint16_t command) {
    // The search begins with the view itself and stops at the innermost modal one, so nested modal
    // runs end one at a time. Without a modal view nothing happens.
    for (View* v = this; v; v = v->owner_) {
        if (v->State(sf::kModal)) {
            v->endState_ = command;
            return;
        }
    }
}

void View::SetMouseCapture(bool on) {
    // Capture is a chain: each owner points to its child on the way to this view, so it can be
    // followed down from the root. Releasing clears only links that still point along this path
    // and leaves another view's capture alone.
    for (View* v = this; v->owner_; v = v->owner_) {
        if (on)
            v->owner_->mouseCapture_ = v;
        else if (v->owner_->mouseCapture_ == v)
            v->owner_->mouseCapture_ = nullptr;
    }
}

}  // namespace ui
