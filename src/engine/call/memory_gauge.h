#pragma once
// Anything that shows the free memory and redraws itself when it has changed.
namespace engine {

class MemoryGauge {
public:
    virtual ~MemoryGauge() = default;
    virtual void Update() = 0;
};

}  // namespace engine
