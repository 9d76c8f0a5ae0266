#include "engine/call/engine_outcome.h"

#include <algorithm>

namespace engine {

std::string_view EngineOutcome::Text() const {
    const std::string_view text = message;
    return rowCount ? text.substr(std::min(kRowCountWidth, text.size())) : text;
}

}  // namespace engine
