#pragma once
// Anything that takes the lines of a text the engine composes for the user interface, in
// code page 437, one after the other.
#include <string_view>

namespace engine {

class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void Append(std::string_view line) = 0;
};

}  // namespace engine
