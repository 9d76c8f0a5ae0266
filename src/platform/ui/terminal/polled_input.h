#pragma once
// The terminal's input as a long computation polls it: what the terminal keyboard reads.
// The terminal screen is one; a test stands in another.
#include <cstdint>
#include <optional>

#include "platform/ui/core/geometry.h"

namespace ui {

class PolledInput {
public:
    virtual ~PolledInput() = default;

    // Reads whatever input is there, without waiting, and tells whether a key is among it.
    // Other input stays queued for the event loop, a change of size until TakeResize. The end of
    // the input is only noted (InputEnded), so that the computation can stop first; the next look
    // for input ends the program.
    virtual bool KeyWaiting() = 0;
    // For a computation that waits for a key: waits up to the time for input and reads it,
    // and tells whether a key is among what has been read. Input at its end ends the
    // program as in the event loop.
    virtual bool KeyArrivesWithin(int timeoutMs) = 0;
    // Whether a key is among the input read so far, without reading more.
    virtual bool KeyRead() const = 0;
    // Whether the input has come to its end.
    virtual bool InputEnded() const = 0;
    // The first queued key (0 when there is none).
    virtual std::uint16_t ReadKey() = 0;
    // The terminal's new size when the input read so far changed it, taken out of the
    // input; none when it did not.
    virtual std::optional<Point> TakeResize() = 0;
};

}  // namespace ui
