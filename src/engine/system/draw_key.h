#pragma once
// The characters that stand for a draw: "0", "x" and "X", wherever an outcome is typed (the
// match input, the winning row) or a tip row is read or counted. What is stored for a draw
// is the system's draw character.

namespace engine {

constexpr bool IsDrawKey(char c) {
    return c == '0' || c == 'x' || c == 'X';
}

}  // namespace engine
