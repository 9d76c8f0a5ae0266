#pragma once
// The speaker: tone on, tone off, delays in milliseconds, and the console bell. A terminal
// can only ring its bell, so a tone sequence rings it once; delays really wait.
namespace os {

class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void ToneOn(unsigned hertz) = 0;
    virtual void ToneOff() = 0;
    virtual void Delay(unsigned milliseconds) = 0;
    // The bell character written to the console.
    virtual void Bell() = 0;
};

}  // namespace os
