#pragma once
// Anything that shows the printout's wait for a key at a page break, and redraws itself at
// once: the engine calls it while the event loop stands still.
namespace engine {

// At a page break: the printout prints all its pages left without another wait.
inline constexpr char kPrintRestKey = 'R';

class PageBreakDisplay {
public:
    virtual ~PageBreakDisplay() = default;
    // The printout waits for a key before it prints the page, counted from 1.
    virtual void WaitingForPage(int page) = 0;
    // A key other than A, a and Esc came: the printout goes on (without another wait after
    // kPrintRestKey).
    virtual void GoingOn() = 0;
};

}  // namespace engine
