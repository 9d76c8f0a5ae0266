/*
 * Owns child views and passes drawing, state, bounds and events down to them. Inserting a view
 * charges the heap budget found through the owners, and removing it refunds the charge and picks a
 * new current child if needed. Focus follows one path: a focused group passes it to its current
 * child. Handlers may change the tree while an event is under way, so routing to several children
 * works on a copy of the list, and destroyed views are parked at the root.
 */
#include "platform/ui/views/group.h"

#include <algorithm>

#include "platform/os/heap_budget.h"

namespace ui {
namespace {

bool Reachable(const View& view) {
    return view.State(sf::kVisible) && !view.State(sf::kDisabled);
}

// The pointers do not own the views, so callers check with IsChild() that a view is still in the
// group before handing it an event.
std::vector<View*> Snapshot(const std::vector<std::unique_ptr<View>>& children) {
    std::vector<View*> views;
    views.reserve(children.size());
    for (const auto& child : children) views.push_back(child.get());
    return views;
}

}  // namespace

Group::~Group() = default;

// Adds up the sizes recorded at insertion: a 200-byte group with children of 100 and 50 bytes
// counts as 350.
std::size_t Group::SubtreeFootprint(const View& view) {
    std::size_t bytes = view.footprint_;
    if (const auto* group = dynamic_cast<const Group*>(&view))
        for (const auto& child : group->children_) bytes += SubtreeFootprint(*child);
    return bytes;
}

// A subtree charged as a whole has its sum recorded on its top view, but children inserted after
// that carry charges of their own, so the walk visits them all. Clearing the record keeps a second
// refund from happening.
void Group::RefundSubtree(View& view) {
    if (view.chargedTo_) view.chargedTo_->Refund(view.charged_);
    view.chargedTo_ = nullptr;
    view.charged_ = 0;
    if (auto* group = dynamic_cast<Group*>(&view))
        for (const auto& child : group->children_) RefundSubtree(*child);
}

View* Group::InsertView(std::unique_ptr<View> view, std::size_t footprint) {
    View* raw = view.get();
    if (!raw) return nullptr;
    raw->footprint_ = footprint;
    if (os::HeapBudget* budget = HeapBudget()) {
        std::size_t bytes = SubtreeFootprint(*raw);
        // The charge comes before any change to the group. On refusal the view is destroyed when
        // the parameter goes out of scope.
        if (!budget->Charge(bytes)) return nullptr;
        raw->charged_ = bytes;
        raw->chargedTo_ = budget;
    }
    raw->owner_ = this;
    children_.push_back(std::move(view));
    if ((raw->Options() & of::kSelectable) && Reachable(*raw)) raw->Select();
    raw->DrawView();
    return raw;
}

std::unique_ptr<View> Group::Remove(View* view) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& child) { return child.get() == view; });
    if (it == children_.end()) return nullptr;
    // A capture left behind would send later mouse events to a view that may no longer exist.
    if (mouseCapture_ == view) {
        mouseCapture_ = nullptr;
        SetMouseCapture(false);
    }
    bool wasCurrent = current_ == view;
    // Deselected while still a child, so it is told of losing focus and selection. The successor
    // is chosen only after the erase, or ResetCurrent() could pick the same view again.
    if (wasCurrent) SetCurrent(nullptr);
    std::unique_ptr<View> out = std::move(*it);
    children_.erase(it);
    out->owner_ = nullptr;
    RefundSubtree(*out);
    if (wasCurrent) ResetCurrent();
    DrawView();
    return out;
}

void Group::Destroy(View* view) {
    if (std::unique_ptr<View> out = Remove(view)) Retire(std::move(out));
}

// Climbs to the group without an owner, which holds the view until DisposeRetired(); the view's
// own handler may still be running.
void Group::Retire(std::unique_ptr<View> view) {
    if (Owner())
        Owner()->Retire(std::move(view));
    else
        retired_.push_back(std::move(view));
}

bool Group::IsChild(const View* view) const {
    return std::any_of(children_.begin(), children_.end(),
                       [&](const auto& child) { return child.get() == view; });
}

void Group::SetCurrent(View* view) {
    if (current_ == view) return;
    // Focus is taken away before the selection and given after it, so a focused child is also a
    // selected one at each step here. A group without focus only moves the selection.
    if (current_) {
        if (State(sf::kFocused)) current_->SetState(sf::kFocused, false);
        current_->SetState(sf::kSelected, false);
    }
    current_ = view;
    if (current_) {
        current_->SetState(sf::kSelected, true);
        if (State(sf::kFocused)) current_->SetState(sf::kFocused, true);
    }
}

// Tries the frontmost children first; if none can be selected, the current child stays as it was.
void Group::ResetCurrent() {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if (((*it)->Options() & of::kSelectable) && Reachable(**it)) {
            SetCurrent(it->get());
            return;
        }
    }
}

void Group::SelectNext(bool forwards) {
    int count = static_cast<int>(children_.size());
    if (count == 0) return;
    // Without a current child the search starts so that the first step lands on the first child
    // going forwards, or the last going backwards. With three children, backwards from 0 gives -1,
    // which the second modulo turns into 2.
    int start = forwards ? count - 1 : 0;
    for (int i = 0; i < count; ++i)
        if (children_[i].get() == current_) start = i;
    for (int step = 1; step <= count; ++step) {
        int i = ((start + (forwards ? step : -step)) % count + count) % count;
        View* candidate = children_[i].get();
        if ((candidate->Options() & of::kSelectable) && Reachable(*candidate)) {
            candidate->Select();
            return;
        }
    }
}

void Group::BringToFront(View* view) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& child) { return child.get() == view; });
    // The others keep their order: bringing B to the front of A B C D gives A C D B.
    if (it != children_.end()) std::rotate(it, it + 1, children_.end());
}

void Group::Draw() {
    for (const auto& child : children_)
        if (child->State(sf::kVisible)) child->Draw();
}

void Group::HandleEvent(Event& event) {
    switch (event.what) {
        case EventType::kKeyDown:
        case EventType::kCommand:
            RouteFocused(event);
            break;
        case EventType::kBroadcast:
            // Unlike keys, broadcasts also reach hidden and disabled children.
            for (View* child : Snapshot(children_)) {
                if (event.what == EventType::kNothing) break;
                if (IsChild(child)) child->HandleEvent(event);
            }
            break;
        case EventType::kMouseDown:
        case EventType::kMouseUp:
        case EventType::kMouseMove:
        case EventType::kMouseWheel:
            RouteMouse(event);
            break;
        case EventType::kNothing:
        case EventType::kResize:
            break;
    }
}

void Group::RouteFocused(Event& event) {
    std::vector<View*> views = Snapshot(children_);
    // The current child is left out of both passes, so it gets the event once even if it has these
    // options. Children can read the phase through CurrentPhase(), and a cleared event stops the
    // pass.
    auto pass = [&](Phase phase, std::uint16_t option) {
        phase_ = phase;
        for (View* child : views) {
            if (event.what == EventType::kNothing) return;
            if (child != current_ && (child->Options() & option) && IsChild(child) &&
                Reachable(*child))
                child->HandleEvent(event);
        }
    };
    pass(Phase::kPreProcess, of::kPreProcess);
    phase_ = Phase::kFocused;
    if (event.what != EventType::kNothing && current_ && Reachable(*current_))
        current_->HandleEvent(event);
    pass(Phase::kPostProcess, of::kPostProcess);
    phase_ = Phase::kFocused;
}

void Group::RouteMouse(Event& event) {
    // While captured, the mouse goes to that child wherever the pointer is.
    if (mouseCapture_) {
        mouseCapture_->HandleEvent(event);
        return;
    }
    Point local = MakeLocal(event.where);
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        View* child = it->get();
        if (!child->State(sf::kVisible) || !child->Bounds().Contains(local)) continue;
        // A disabled child still covers what lies behind it, so the event goes no further.
        if (child->State(sf::kDisabled)) return;
        if (event.what == EventType::kMouseDown && (child->Options() & of::kSelectable) &&
            !child->State(sf::kSelected)) {
            child->Select();
            // A click that selects a child is used up by that, unless the child asks for the first
            // click too.
            if (!(child->Options() & of::kFirstClick)) {
                ClearEvent(event);
                return;
            }
        }
        child->HandleEvent(event);
        return;
    }
}

void Group::SetState(std::uint16_t flags, bool on) {
    View::SetState(flags, on);
    if ((flags & sf::kFocused) && current_) current_->SetState(sf::kFocused, on);
}

void Group::ChangeBounds(const Rect& bounds) {
    // Taken before the base class changes the size. Growing from 80 by 23 to 100 by 30 hands the
    // children (20, 7); a mere move hands them nothing, as their bounds are relative to the group.
    Point delta = bounds.Size() - Size();
    View::ChangeBounds(bounds);
    if (delta == Point{0, 0}) return;
    for (const auto& child : children_) {
        Rect r = child->Bounds();
        child->CalcBounds(r, delta);
        child->ChangeBounds(r);
    }
}

// Stops at the first child that refuses; a group without children agrees.
bool Group::Valid(std::uint16_t command) {
    return std::all_of(children_.begin(), children_.end(),
                       [&](const auto& child) { return child->Valid(command); });
}

}  // namespace ui
