#pragma once
// What the maximum method has learned to keep out of every covering of the size it tries:
// pairs of rows that differ in one match alone of some ways, pairs that differ in as many
// two-way and three-way matches as a pair refused, and three rows like three refused. Given
// a row, it names the rows that no covering holding it and the chosen rows may hold.
//
// Invariants (checked after each rule is learned): the pairs that differ in one match are
// kept in apartWays_ alone, never in farApart_; the three-row shapes kept off (each in the
// six orders of its rows, until kMaxTripleShapes are kept) are indexed by PairKey: the shapes
// from shapesFrom_[k] to shapesFrom_[k + 1] are exactly those whose first two rows differ as
// key k says.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "engine/call/engine_call.h"
#include "engine/system/full_system.h"

namespace engine {

class LearnedExclusions {
public:
    // Where memory is short, keeps off no three rows. Stops the call when the lists do not
    // fit.
    LearnedExclusions(EngineCall& run, const FullSystem& system);
    // The node's rules and chosen rows, for a search of part of its subtree on another
    // thread (the rows' alternatives shared). Stops the call when the list does not fit.
    LearnedExclusions(EngineCall& run, const LearnedExclusions& node);

    // Whether it can keep off three rows (it has the rows' alternatives).
    bool KeepsOffThree() const { return !digits_.empty(); }
    // The rows chosen, whose pairs with a row make the three rows to keep off.
    void Chosen(std::uint16_t row) {
        if (!chosenRows_.empty()) chosenRows_[chosenRowCount_++] = row;
    }
    void Unchosen(std::uint16_t row) {
        if (chosenRows_.empty()) return;
        --chosenRowCount_;
        *std::find(chosenRows_.begin(), chosenRows_.begin() + chosenRowCount_, row) =
            chosenRows_[chosenRowCount_];
    }

    // From now on, no two rows of a completion, chosen ones included, may differ in one
    // match alone if it is one of `ways` alternatives (the caller has shown that no covering
    // of the size asked for holds such a pair).
    void KeepApart(std::uint32_t ways) { apartWays_ |= 1u << ways; }
    // From now on, no two rows may differ as rows a and b do: in as many two-way and as many
    // three-way matches.
    void KeepApartLike(std::uint16_t a, std::uint16_t b);
    // From now on, no completion may hold three rows that differ as rows a, b and c do: in
    // as many two-way and three-way matches, one of them alone differs from the others, each
    // of them, or all three do. Once kMaxTripleShapes are kept off, it keeps off no more.
    void KeepOffLike(std::uint16_t a, std::uint16_t b, std::uint16_t c);

    // Calls visit(other) for every row that no completion holding the row and the chosen
    // ones may hold (some more than once).
    template <typename Visit>
    void ForEachExcluded(std::uint16_t row, Visit visit) const {
        ForEachNeighbour(row, apartWays_, visit);
        if (anyFarApart_) ForEachFarApart(row, visit);
        // The row and a chosen one as two of three rows kept off: the third.
        if (tripleShapeCount_ > 0)
            for (std::uint16_t other : chosenRows_.first(chosenRowCount_))
                if (other != row) ForEachThirdKeptOff(row, other, visit);
    }

private:
    // Calls visit(other) for every row that differs from `row` in multi-way match k alone,
    // where `waysMask` holds a bit for its ways.
    template <typename Visit>
    void ForEachNeighbour(std::uint16_t row, std::uint32_t waysMask, Visit visit) const {
        for (std::uint32_t k = 0; k < system_.multiWayCount; ++k) {
            const std::uint32_t ways = system_.multiWayWays[k];
            if ((waysMask >> ways & 1) == 0) continue;
            const std::uint32_t place = system_.placeValue[k];
            const std::uint32_t digit = (row - 1u) / place % ways;
            const std::uint32_t first = row - digit * place;
            for (std::uint32_t a = 0; a < ways; ++a)
                if (a != digit) visit(static_cast<std::uint16_t>(first + a * place));
        }
    }
    // Calls visit(other) for every row that differs from `row` in exactly as many two-way
    // and three-way matches as one of the pairs kept far apart.
    template <typename Visit>
    void ForEachFarApart(std::uint16_t row, Visit visit) const;
    // Calls visit(other) for every row that makes with `row` and chosen row `chosen` three
    // rows kept off.
    template <typename Visit>
    void ForEachThirdKeptOff(std::uint16_t row, std::uint16_t chosen, Visit visit) const;
    void IndexShapes();
    bool ShapesIndexed() const;

    const FullSystem& system_;
    std::uint32_t apartWays_ = 0;  // a bit for each number of ways
    // By the two-way matches in which a pair kept far apart differs, a bit for the three-way.
    std::array<std::uint16_t, kMaxMatches + 1> farApart_{};
    bool anyFarApart_ = false;
    // By multi-way match, how many two-way and three-way matches it and those after it hold.
    std::array<std::uint8_t, kMaxMatches + 1> twoWayFrom_{};
    std::array<std::uint8_t, kMaxMatches + 1> threeWayFrom_{};
    // Three rows x, y and z, in this order: by the ways of the matches, in how many x alone
    // differs, y alone, z alone, and all three.
    struct TripleShape {
        std::array<std::array<std::uint8_t, 4>, 2> counts;  // two-way, then three-way
        bool operator==(const TripleShape&) const = default;
        // By how many two-way and three-way matches x and y differ in.
        std::uint32_t PairKey() const {
            const auto apart = [&](std::uint32_t w) {
                return std::uint32_t{counts[w][0]} + counts[w][1] + counts[w][3];
            };
            return apart(0) * kPairKeys + apart(1);
        }
    };
    static constexpr std::uint32_t kPairKeys = kMaxMatches + 1;
    static constexpr std::size_t kMaxTripleShapes = 256;
    // Each shape kept off in all six orders, by PairKey; where each key's shapes begin.
    std::array<TripleShape, kMaxTripleShapes> tripleShapes_{};
    std::uint32_t tripleShapeCount_ = 0;
    std::array<std::uint16_t, kPairKeys * kPairKeys + 1> shapesFrom_{};
    std::span<std::uint8_t> digits_;       // by row (from row 1), its alternative in each match
    std::span<std::uint16_t> chosenRows_;  // every chosen row, in no order (with digits_)
    std::uint32_t chosenRowCount_ = 0;
};

template <typename Visit>
void LearnedExclusions::ForEachThirdKeptOff(std::uint16_t row, std::uint16_t chosen,
                                            Visit visit) const {
    const std::uint32_t matches = system_.multiWayCount;
    const std::uint8_t* x = &digits_[(row - 1u) * matches];
    const std::uint8_t* y = &digits_[(chosen - 1u) * matches];
    // By the ways of the matches: in how many the two rows differ; and by match, in how many
    // of those after it of as many ways they are alike.
    std::array<std::uint32_t, 2> differing{};
    std::array<std::uint32_t, 2> alike{};
    std::array<std::uint8_t, kMaxMatches> alikeAfter{};
    for (std::uint32_t k = matches; k-- > 0;) {
        const std::uint32_t w = system_.multiWayWays[k] - 2;
        alikeAfter[k] = static_cast<std::uint8_t>(alike[w]);
        ++(x[k] != y[k] ? differing : alike)[w];
    }
    const std::uint32_t key = differing[0] * kPairKeys + differing[1];
    for (std::uint32_t s = shapesFrom_[key]; s < shapesFrom_[key + 1]; ++s) {
        const TripleShape& shape = tripleShapes_[s];
        // Match by match from k: the third row so far (`at`); `left` holds how many of the
        // matches still to come must be ones where x alone differs, y alone, the third row
        // alone, and all three.
        auto left = shape.counts;
        const auto walk = [&](const auto& self, std::uint32_t k, std::uint32_t at) -> void {
            if (k == matches) {
                if (left[0][2] == 0 && left[1][2] == 0) visit(static_cast<std::uint16_t>(at));
                return;
            }
            const std::uint32_t ways = system_.multiWayWays[k];
            auto& counts = left[ways - 2];
            const std::uint32_t place = system_.placeValue[k];
            const std::uint32_t own = x[k];
            const auto branch = [&](std::uint8_t& count, std::uint32_t digit) {
                if (count == 0) return;
                --count;
                self(self, k + 1, at + digit * place - own * place);
                ++count;
            };
            if (x[k] == y[k]) {
                // The third row alike: only while enough matches alike are left for the rest
                // in which it alone differs.
                if (counts[2] <= alikeAfter[k]) self(self, k + 1, at);
                for (std::uint32_t d = 0; d < ways; ++d)
                    if (d != own) branch(counts[2], d);
            } else {
                branch(counts[0], y[k]);
                branch(counts[1], own);
                if (ways == 3) branch(counts[3], 3 - own - y[k]);
            }
        };
        walk(walk, 0, row);
    }
}

template <typename Visit>
void LearnedExclusions::ForEachFarApart(std::uint16_t row, Visit visit) const {
    // Match by match from `k`: the row so far, and the matches it differs in so far.
    const auto walk = [&](const auto& self, std::uint32_t k, std::uint32_t at, std::uint32_t two,
                          std::uint32_t three) -> void {
        if (k == system_.multiWayCount) {
            if (two + three >= 2 && (farApart_[two] >> three & 1) != 0)
                visit(static_cast<std::uint16_t>(at));
            return;
        }
        // Only where some pair kept apart still lies ahead.
        std::uint32_t reach = 0;
        for (std::uint32_t t = two; t <= two + twoWayFrom_[k]; ++t) reach |= farApart_[t];
        if ((reach >> three & ((2u << threeWayFrom_[k]) - 1)) == 0) return;
        self(self, k + 1, at, two, three);
        const std::uint32_t ways = system_.multiWayWays[k];
        const std::uint32_t place = system_.placeValue[k];
        const std::uint32_t digit = (row - 1u) / place % ways;
        const std::uint32_t first = at - digit * place;
        for (std::uint32_t a = 0; a < ways; ++a)
            if (a != digit)
                self(self, k + 1, first + a * place, two + (ways == 2), three + (ways == 3));
    };
    walk(walk, 0, row, 0, 0);
}

}  // namespace engine
