#pragma once
// A view made of views. The group owns its children, keeps them in front-to-back order
// (the last is in front), and routes events: keys and commands first to the children that
// pre-process, then to the current child, then to those that post-process; broadcasts to
// every child; mouse events (the wheel's too) to the child that captured the mouse, or else
// to the one in front under the pointer.
#include <memory>
#include <vector>

#include "platform/ui/views/view.h"

namespace ui {

class CellGrid;

class Group : public View {
public:
    enum class Phase : std::uint8_t { kFocused, kPreProcess, kPostProcess };

    explicit Group(const Rect& bounds) : View(bounds) {}
    ~Group() override;

    // Puts the view in front and, when it is selectable, makes it the current one. Charged
    // to the heap budget with all its children; null when the budget refuses it.
    template <class V>
    V* Insert(std::unique_ptr<V> view) {
        return static_cast<V*>(InsertView(std::move(view), sizeof(V)));
    }
    // Takes the view out again (null when it is not a child).
    std::unique_ptr<View> Remove(View* view);
    // Takes the view out and disposes of it once the current event has been handled, so a
    // view may close itself from its own event handling.
    void Destroy(View* view);

    const std::vector<std::unique_ptr<View>>& Children() const { return children_; }
    bool IsChild(const View* view) const;
    View* Current() const { return current_; }
    void SetCurrent(View* view);
    // Selects the next (or previous) selectable child in insertion order.
    void SelectNext(bool forwards);
    void BringToFront(View* view);
    Phase CurrentPhase() const { return phase_; }
    // The area of the group that a child may write.
    virtual Rect ChildArea(const View&) const { return Extent(); }

    void Draw() override;
    void HandleEvent(Event& event) override;
    void SetState(std::uint16_t flags, bool on) override;
    void ChangeBounds(const Rect& bounds) override;
    bool Valid(std::uint16_t command) override;

    // Services of the root of the tree, reached from any view through its owners.
    virtual CellGrid* Canvas() { return Owner() ? Owner()->Canvas() : nullptr; }
    virtual void Flush() {
        if (Owner()) Owner()->Flush();
    }
    virtual void Post(const Event& event) {
        if (Owner()) Owner()->Post(event);
    }
    virtual os::HeapBudget* HeapBudget() { return Owner() ? Owner()->HeapBudget() : nullptr; }

protected:
    View* MouseCapture() const { return mouseCapture_; }
    virtual void Retire(std::unique_ptr<View> view);
    void DisposeRetired() { retired_.clear(); }

private:
    friend class View;
    View* InsertView(std::unique_ptr<View> view, std::size_t footprint);
    void RouteFocused(Event& event);
    void RouteMouse(Event& event);
    void ResetCurrent();
    static std::size_t SubtreeFootprint(const View& view);
    static void RefundSubtree(View& view);

    std::vector<std::unique_ptr<View>> children_;
    View* current_ = nullptr;
    View* mouseCapture_ = nullptr;
    Phase phase_ = Phase::kFocused;
    std::vector<std::unique_ptr<View>> retired_;
};

}  // namespace ui
