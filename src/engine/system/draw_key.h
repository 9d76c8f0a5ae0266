#pragma once
// The characters that stand for an outcome wherever one is typed (the match input, the
// winning row) or a tip row is read or counted: "1", "2", and for a draw "0", "x" and "X".
// What is stored for a draw is the system's draw character.

namespace engine {

constexpr bool IsDrawKey(char c) {
    return c == '0' || c == 'x' || c == 'X';
}

// The characters an outcome field takes; it refuses every other one.
constexpr bool IsOutcomeKey(char c) {
    return c == '1' || c == '2' || IsDrawKey(c);
}

}  // namespace engine
