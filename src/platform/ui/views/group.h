#pragma once
// A view made of views. The group owns its children, keeps them in front-to-back order
// (the last is in front), and routes events: keys and commands first to the children that
// pre-process, then to the current child, then to those that post-process; broadcasts to
// every child; mouse events to the child that captured the mouse, or else to the one in
// front under the pointer.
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
    V* insert(std::unique_ptr<V> view) {
        return static_cast<V*>(insertView(std::move(view), sizeof(V)));
    }
    // Takes the view out again (null when it is not a child).
    std::unique_ptr<View> remove(View* view);
    // Takes the view out and disposes of it once the current event has been handled, so a
    // view may close itself from its own event handling.
    void destroy(View* view);

    const std::vector<std::unique_ptr<View>>& children() const { return children_; }
    bool isChild(const View* view) const;
    View* current() const { return current_; }
    void setCurrent(View* view);
    // Selects the next (or previous) selectable child in insertion order.
    void selectNext(bool forwards);
    void bringToFront(View* view);
    Phase phase() const { return phase_; }

    void draw() override;
    void handleEvent(Event& event) override;
    void setState(std::uint16_t flags, bool on) override;
    void changeBounds(const Rect& bounds) override;
    bool valid(std::uint16_t command) override;

    // Services of the root of the tree, reached from any view through its owners.
    virtual CellGrid* canvas() { return owner() ? owner()->canvas() : nullptr; }
    virtual void flush() {
        if (owner()) owner()->flush();
    }
    virtual void post(const Event& event) {
        if (owner()) owner()->post(event);
    }
    virtual os::HeapBudget* heapBudget() { return owner() ? owner()->heapBudget() : nullptr; }

protected:
    View* mouseCapture() const { return mouseCapture_; }
    virtual void retire(std::unique_ptr<View> view);
    void disposeRetired() { retired_.clear(); }

private:
    friend class View;
    View* insertView(std::unique_ptr<View> view, std::size_t footprint);
    void routeFocused(Event& event);
    void routeMouse(Event& event);
    void resetCurrent();
    static std::size_t subtreeFootprint(const View& view);
    static void refundSubtree(View& view);

    std::vector<std::unique_ptr<View>> children_;
    View* current_ = nullptr;
    View* mouseCapture_ = nullptr;
    Phase phase_ = Phase::kFocused;
    std::vector<std::unique_ptr<View>> retired_;
};

}  // namespace ui
