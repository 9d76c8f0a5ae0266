#include "platform/ui/views/view.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/os/heap_budget.h"
#include "platform/ui/core/cell_grid.h"
#include "platform/ui/views/group.h"

namespace ui {
namespace {

// The screen cells a view may write: inside every owner, inside the screen, and not under
// a view that lies above it or above one of its owners.
struct Exposure {
    CellGrid* canvas = nullptr;
    Rect clip;  // screen coordinates
    std::vector<Rect> covers;

    bool exposes(Point global) const {
        if (!clip.contains(global)) return false;
        return std::none_of(covers.begin(), covers.end(),
                            [&](const Rect& r) { return r.contains(global); });
    }
};

std::optional<Exposure> ExposureOf(const View& view) {
    if (!view.state(sf::kVisible)) return std::nullopt;
    Exposure exposure;
    Point origin = view.makeGlobal({0, 0});
    exposure.clip = Rect(origin, origin + view.size());
    const View* inner = &view;
    while (Group* group = inner->owner()) {
        if (!group->state(sf::kVisible)) return std::nullopt;
        Point groupOrigin = group->makeGlobal({0, 0});
        exposure.clip = exposure.clip.intersect(Rect(groupOrigin, groupOrigin + group->size()));
        bool above = false;
        for (const auto& child : group->children()) {
            if (child.get() == inner)
                above = true;
            else if (above && child->state(sf::kVisible))
                exposure.covers.push_back(child->bounds().moved(groupOrigin.x, groupOrigin.y));
        }
        inner = group;
    }
    const auto* root = dynamic_cast<const Group*>(inner);
    exposure.canvas = root ? const_cast<Group*>(root)->canvas() : nullptr;
    if (!exposure.canvas) return std::nullopt;
    exposure.clip = exposure.clip.intersect(Rect({0, 0}, exposure.canvas->size()));
    if (exposure.clip.empty()) return std::nullopt;
    return exposure;
}

Group* RootOf(View& view) {
    View* top = &view;
    while (top->owner()) top = top->owner();
    return dynamic_cast<Group*>(top);
}

}  // namespace

View::~View() {
    if (chargedTo_) chargedTo_->refund(charged_);
}

void View::setState(std::uint16_t flags, bool on) {
    state_ = on ? state_ | flags : state_ & ~flags;
}

void View::drawView() {
    if (!ExposureOf(*this)) return;
    draw();
    if (Group* root = RootOf(*this)) root->flush();
}

void View::handleEvent(Event&) {}

void View::locate(Rect bounds) {
    Point min, max;
    sizeLimits(min, max);
    bounds.b.x = bounds.a.x + std::clamp(bounds.width(), min.x, std::max(min.x, max.x));
    bounds.b.y = bounds.a.y + std::clamp(bounds.height(), min.y, std::max(min.y, max.y));
    if (bounds != bounds_) changeBounds(bounds);
}

void View::calcBounds(Rect& bounds, Point delta) const {
    if (growMode_ & gf::kLoX) bounds.a.x += delta.x;
    if (growMode_ & gf::kHiX) bounds.b.x += delta.x;
    if (growMode_ & gf::kLoY) bounds.a.y += delta.y;
    if (growMode_ & gf::kHiY) bounds.b.y += delta.y;
}

void View::sizeLimits(Point& min, Point& max) const {
    min = {0, 0};
    max = owner_ ? owner_->size() : Point{0x7FFF, 0x7FFF};
}

void View::select() {
    if (!(options_ & of::kSelectable) || !owner_) return;
    if (options_ & of::kTopSelect) owner_->bringToFront(this);
    owner_->setCurrent(this);
}

Point View::makeGlobal(Point local) const {
    Point p = local + origin();
    for (const Group* g = owner_; g; g = g->owner()) p = p + g->origin();
    return p;
}

Point View::makeLocal(Point global) const {
    return global - makeGlobal({0, 0});
}

void View::writeLine(int x, int y, int width, int height, const DrawBuffer& buffer) {
    std::optional<Exposure> exposure = ExposureOf(*this);
    if (!exposure) return;
    width = std::min(width, buffer.width());
    Point origin = makeGlobal({0, 0});
    for (int row = y; row < y + height; ++row) {
        for (int i = 0; i < width; ++i) {
            Point global = origin + Point{x + i, row};
            if (exposure->exposes(global)) exposure->canvas->at(global) = buffer[i];
        }
    }
}

void View::writeChar(int x, int y, std::uint8_t ch, Attr attr, int count) {
    if (count <= 0) return;
    DrawBuffer buffer(count);
    buffer.fill(0, ch, attr, count);
    writeLine(x, y, count, 1, buffer);
}

void View::writeStr(int x, int y, std::string_view text, Attr attr) {
    DrawBuffer buffer(static_cast<int>(text.size()));
    buffer.text(0, text, attr);
    writeLine(x, y, buffer.width(), 1, buffer);
}

bool View::cellExposed(Point local) const {
    std::optional<Exposure> exposure = ExposureOf(*this);
    return exposure && exposure->exposes(makeGlobal(local));
}

Attr View::color(Role role) const {
    for (const View* v = this; v; v = v->owner_)
        if (const ColorScheme* s = v->scheme()) return (*s)[static_cast<std::size_t>(role)];
    return SchemeColor(SchemeKind::kBlue, role);
}

void View::putEvent(const Event& event) {
    if (owner_) owner_->post(event);
}

void View::endModal(std::uint16_t command) {
    for (View* v = this; v; v = v->owner_) {
        if (v->state(sf::kModal)) {
            v->endState_ = command;
            return;
        }
    }
}

void View::setMouseCapture(bool on) {
    for (View* v = this; v->owner_; v = v->owner_) {
        if (on)
            v->owner_->mouseCapture_ = v;
        else if (v->owner_->mouseCapture_ == v)
            v->owner_->mouseCapture_ = nullptr;
    }
}

}  // namespace ui
