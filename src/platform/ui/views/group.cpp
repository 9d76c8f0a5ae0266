#include "platform/ui/views/group.h"

#include <algorithm>

#include "platform/os/heap_budget.h"

namespace ui {
namespace {

bool Reachable(const View& view) {
    return view.state(sf::kVisible) && !view.state(sf::kDisabled);
}

std::vector<View*> Snapshot(const std::vector<std::unique_ptr<View>>& children) {
    std::vector<View*> views;
    views.reserve(children.size());
    for (const auto& child : children) views.push_back(child.get());
    return views;
}

}  // namespace

Group::~Group() = default;

std::size_t Group::subtreeFootprint(const View& view) {
    std::size_t bytes = view.footprint_;
    if (const auto* group = dynamic_cast<const Group*>(&view))
        for (const auto& child : group->children_) bytes += subtreeFootprint(*child);
    return bytes;
}

void Group::refundSubtree(View& view) {
    if (view.chargedTo_) view.chargedTo_->refund(view.charged_);
    view.chargedTo_ = nullptr;
    view.charged_ = 0;
    if (auto* group = dynamic_cast<Group*>(&view))
        for (const auto& child : group->children_) refundSubtree(*child);
}

View* Group::insertView(std::unique_ptr<View> view, std::size_t footprint) {
    View* raw = view.get();
    if (!raw) return nullptr;
    raw->footprint_ = footprint;
    if (os::HeapBudget* budget = heapBudget()) {
        std::size_t bytes = subtreeFootprint(*raw);
        if (!budget->charge(bytes)) return nullptr;
        raw->charged_ = bytes;
        raw->chargedTo_ = budget;
    }
    raw->owner_ = this;
    children_.push_back(std::move(view));
    if ((raw->options() & of::kSelectable) && Reachable(*raw)) raw->select();
    raw->drawView();
    return raw;
}

std::unique_ptr<View> Group::remove(View* view) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& child) { return child.get() == view; });
    if (it == children_.end()) return nullptr;
    if (mouseCapture_ == view) {
        mouseCapture_ = nullptr;
        setMouseCapture(false);
    }
    bool wasCurrent = current_ == view;
    if (wasCurrent) setCurrent(nullptr);
    std::unique_ptr<View> out = std::move(*it);
    children_.erase(it);
    out->owner_ = nullptr;
    refundSubtree(*out);
    if (wasCurrent) resetCurrent();
    drawView();
    return out;
}

void Group::destroy(View* view) {
    if (std::unique_ptr<View> out = remove(view)) retire(std::move(out));
}

void Group::retire(std::unique_ptr<View> view) {
    if (owner())
        owner()->retire(std::move(view));
    else
        retired_.push_back(std::move(view));
}

bool Group::isChild(const View* view) const {
    return std::any_of(children_.begin(), children_.end(),
                       [&](const auto& child) { return child.get() == view; });
}

void Group::setCurrent(View* view) {
    if (current_ == view) return;
    if (current_) {
        if (state(sf::kFocused)) current_->setState(sf::kFocused, false);
        current_->setState(sf::kSelected, false);
    }
    current_ = view;
    if (current_) {
        current_->setState(sf::kSelected, true);
        if (state(sf::kFocused)) current_->setState(sf::kFocused, true);
    }
}

void Group::resetCurrent() {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if (((*it)->options() & of::kSelectable) && Reachable(**it)) {
            setCurrent(it->get());
            return;
        }
    }
}

void Group::selectNext(bool forwards) {
    int count = static_cast<int>(children_.size());
    if (count == 0) return;
    int start = forwards ? count - 1 : 0;
    for (int i = 0; i < count; ++i)
        if (children_[i].get() == current_) start = i;
    for (int step = 1; step <= count; ++step) {
        int i = ((start + (forwards ? step : -step)) % count + count) % count;
        View* candidate = children_[i].get();
        if ((candidate->options() & of::kSelectable) && Reachable(*candidate)) {
            candidate->select();
            return;
        }
    }
}

void Group::bringToFront(View* view) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& child) { return child.get() == view; });
    if (it != children_.end()) std::rotate(it, it + 1, children_.end());
}

void Group::draw() {
    for (const auto& child : children_)
        if (child->state(sf::kVisible)) child->draw();
}

void Group::handleEvent(Event& event) {
    switch (event.what) {
        case EventType::kKeyDown:
        case EventType::kCommand:
            routeFocused(event);
            break;
        case EventType::kBroadcast:
            for (View* child : Snapshot(children_)) {
                if (event.what == EventType::kNothing) break;
                if (isChild(child)) child->handleEvent(event);
            }
            break;
        case EventType::kMouseDown:
        case EventType::kMouseUp:
        case EventType::kMouseMove:
            routeMouse(event);
            break;
        case EventType::kNothing:
        case EventType::kResize:
            break;
    }
}

void Group::routeFocused(Event& event) {
    std::vector<View*> views = Snapshot(children_);
    auto pass = [&](Phase phase, std::uint16_t option) {
        phase_ = phase;
        for (View* child : views) {
            if (event.what == EventType::kNothing) return;
            if (child != current_ && (child->options() & option) && isChild(child) &&
                Reachable(*child))
                child->handleEvent(event);
        }
    };
    pass(Phase::kPreProcess, of::kPreProcess);
    phase_ = Phase::kFocused;
    if (event.what != EventType::kNothing && current_ && Reachable(*current_))
        current_->handleEvent(event);
    pass(Phase::kPostProcess, of::kPostProcess);
    phase_ = Phase::kFocused;
}

void Group::routeMouse(Event& event) {
    if (mouseCapture_) {
        mouseCapture_->handleEvent(event);
        return;
    }
    Point local = makeLocal(event.where);
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        View* child = it->get();
        if (!child->state(sf::kVisible) || !child->bounds().contains(local)) continue;
        if (child->state(sf::kDisabled)) return;
        if (event.what == EventType::kMouseDown && (child->options() & of::kSelectable) &&
            !child->state(sf::kSelected)) {
            child->select();
            if (!(child->options() & of::kFirstClick)) {
                clearEvent(event);
                return;
            }
        }
        child->handleEvent(event);
        return;
    }
}

void Group::setState(std::uint16_t flags, bool on) {
    View::setState(flags, on);
    if ((flags & sf::kFocused) && current_) current_->setState(sf::kFocused, on);
}

void Group::changeBounds(const Rect& bounds) {
    Point delta = bounds.size() - size();
    View::changeBounds(bounds);
    if (delta == Point{0, 0}) return;
    for (const auto& child : children_) {
        Rect r = child->bounds();
        child->calcBounds(r, delta);
        child->changeBounds(r);
    }
}

bool Group::valid(std::uint16_t command) {
    return std::all_of(children_.begin(), children_.end(),
                       [&](const auto& child) { return child->valid(command); });
}

}  // namespace ui
