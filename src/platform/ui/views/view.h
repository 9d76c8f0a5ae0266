#pragma once
// The base of everything on the screen: a rectangle in its owner's coordinates that draws
// itself and handles events. A view writes cells only where no view above it covers them,
// so any view can redraw itself alone at any time; where a view above casts its shadow
// (two columns to its right, one row below it) the cells are written dark.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ui/core/draw_buffer.h"
#include "platform/ui/core/events.h"
#include "platform/ui/core/geometry.h"
#include "platform/ui/core/palette.h"

namespace os {
class HeapBudget;
}

namespace ui {

class Group;

namespace sf {  // state
inline constexpr std::uint16_t kVisible = 0x01;
inline constexpr std::uint16_t kCursorVisible = 0x02;
inline constexpr std::uint16_t kSelected = 0x04;  // the current view of its owner
inline constexpr std::uint16_t kFocused = 0x08;   // selected all the way up to the root
inline constexpr std::uint16_t kModal = 0x10;
inline constexpr std::uint16_t kDisabled = 0x20;
inline constexpr std::uint16_t kShadow = 0x40;  // casts a shadow on what lies below it
}  // namespace sf

namespace of {  // options
inline constexpr std::uint16_t kSelectable = 0x01;
inline constexpr std::uint16_t kTopSelect = 0x02;    // comes to the front when selected
inline constexpr std::uint16_t kFirstClick = 0x04;   // the click that selects it also acts
inline constexpr std::uint16_t kPreProcess = 0x08;   // sees keys and commands before the focus
inline constexpr std::uint16_t kPostProcess = 0x10;  // sees what the focused view left
}  // namespace of

namespace gf {  // how the bounds follow a change of the owner's size
inline constexpr std::uint8_t kLoX = 0x01;
inline constexpr std::uint8_t kLoY = 0x02;
inline constexpr std::uint8_t kHiX = 0x04;
inline constexpr std::uint8_t kHiY = 0x08;
inline constexpr std::uint8_t kAll = 0x0F;
}  // namespace gf

class View {
public:
    explicit View(const Rect& bounds) : bounds_(bounds) {}
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    Rect Bounds() const { return bounds_; }
    Point Origin() const { return bounds_.a; }
    Point Size() const { return bounds_.Size(); }
    Rect Extent() const { return {{0, 0}, Size()}; }
    Group* Owner() const { return owner_; }

    bool State(std::uint16_t flags) const { return (state_ & flags) == flags; }
    virtual void SetState(std::uint16_t flags, bool on);
    std::uint16_t Options() const { return options_; }
    void SetOptions(std::uint16_t options) { options_ = options; }
    void SetGrowMode(std::uint8_t mode) { growMode_ = mode; }

    virtual void Draw() = 0;
    // Draws at once and brings the screen up to date.
    void DrawView();
    virtual void HandleEvent(Event& event);

    // New bounds within the size limits.
    void Locate(Rect bounds);
    virtual void ChangeBounds(const Rect& bounds) { bounds_ = bounds; }
    // The bounds after the owner's size changed by delta. Sizes may go negative on a tiny
    // screen (nothing is drawn then), so that growing back restores them exactly.
    virtual void CalcBounds(Rect& bounds, Point delta) const;
    virtual void SizeLimits(Point& min, Point& max) const;
    virtual bool Valid(std::uint16_t) { return true; }

    void Select();
    static void ClearEvent(Event& event) { event.what = EventType::kNothing; }
    // Whether the event is the key of the view's shortcut letter: Alt and the letter always;
    // the plain letter while the view has the focus, or when the focused view has left it
    // (an input line keeps the letters typed into it).
    bool IsShortcutKey(const Event& event, std::uint8_t letter) const;

    Point MakeGlobal(Point local) const;
    Point MakeLocal(Point global) const;
    bool ContainsMouse(Point global) const { return Extent().Contains(MakeLocal(global)); }

    // Drawing, in the view's own coordinates; cut at its edges and at the views above it.
    void WriteLine(int x, int y, int width, int height, const DrawBuffer& buffer);
    void WriteChar(int x, int y, std::uint8_t ch, Attr attr, int count);
    void WriteStr(int x, int y, std::string_view text, Attr attr);
    // Whether the cell is on the screen and not covered.
    bool CellExposed(Point local) const;
    // The area of the view that its own drawing may write (all of it, unless a view keeps
    // a border for a child of its own).
    virtual Rect DrawArea() const { return Extent(); }

    void SetCursor(int x, int y) { cursor_ = {x, y}; }
    Point Cursor() const { return cursor_; }

    // The colour of a role in the scheme of the window this view belongs to.
    Attr Color(Role role) const;
    virtual const ColorScheme* Scheme() const { return nullptr; }

    // Queues an event for the application's loop.
    void PutEvent(const Event& event);
    // Ends the modal run of this view or of the modal view it lies in.
    void EndModal(std::uint16_t command);
    std::uint16_t EndState() const { return endState_; }
    // While captured, every mouse event comes to this view wherever the pointer is.
    void SetMouseCapture(bool on);

private:
    friend class Group;
    Group* owner_ = nullptr;
    Rect bounds_;
    std::uint16_t state_ = sf::kVisible;
    std::uint16_t options_ = 0;
    std::uint8_t growMode_ = 0;
    Point cursor_;
    std::uint16_t endState_ = 0;
    // What the view costs the heap budget, and what it was charged.
    std::size_t footprint_ = sizeof(View);
    std::size_t charged_ = 0;
    os::HeapBudget* chargedTo_ = nullptr;
};

}  // namespace ui
