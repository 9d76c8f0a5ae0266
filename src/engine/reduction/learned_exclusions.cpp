#include "engine/reduction/learned_exclusions.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

// The rows' alternatives take at most this share of the memory free.
constexpr std::size_t kDigitsShareOfFree = 8;

}  // namespace

LearnedExclusions::LearnedExclusions(EngineCall& run, const FullSystem& system) : system_(system) {
    for (std::uint32_t k = system.multiWayCount; k-- > 0;) {
        twoWayFrom_[k] = twoWayFrom_[k + 1];
        threeWayFrom_[k] = threeWayFrom_[k + 1];
        ++(system.multiWayWays[k] == 2 ? twoWayFrom_ : threeWayFrom_)[k];
    }
    // The alternatives of every row and the rows chosen, for keeping completions off three
    // rows like others: only where they take little of the memory free (the search of a
    // system that large would not end anyway).
    const std::uint32_t rows = system.fullSize;
    const std::size_t digitBytes = std::size_t{rows} * system.multiWayCount;
    if (run.Stopped() || digitBytes > run.Services().heap.FreeTotal() / kDigitsShareOfFree) return;
    if (!run.AllocateInto(digits_, digitBytes) || !run.AllocateInto(chosenRows_, rows)) {
        digits_ = {};
        return;
    }
    for (std::uint32_t r = 1; r <= rows; ++r)
        for (std::uint32_t k = 0; k < system.multiWayCount; ++k)
            digits_[(r - 1) * system.multiWayCount + k] =
                static_cast<std::uint8_t>((r - 1) / system.placeValue[k] % system.multiWayWays[k]);
}

LearnedExclusions::LearnedExclusions(EngineCall& run, const LearnedExclusions& node)
    : LearnedExclusions(node) {
    if (node.chosenRows_.empty() || run.Stopped() ||
        !run.AllocateInto(chosenRows_, node.chosenRows_.size()))
        return;
    std::copy(node.chosenRows_.begin(), node.chosenRows_.end(), chosenRows_.begin());
}

void LearnedExclusions::KeepApartLike(std::uint16_t a, std::uint16_t b) {
    std::uint32_t ways = 0;
    std::array<std::uint32_t, 4> differing{};
    for (std::uint32_t k = 0; k < system_.multiWayCount; ++k) {
        const std::uint32_t place = system_.placeValue[k];
        const std::uint32_t matchWays = system_.multiWayWays[k];
        if ((a - 1u) / place % matchWays == (b - 1u) / place % matchWays) continue;
        ++differing[matchWays];
        ways = matchWays;
    }
    if (differing[2] + differing[3] == 1) {
        KeepApart(ways);
    } else {
        farApart_[differing[2]] =
            static_cast<std::uint16_t>(farApart_[differing[2]] | 1u << differing[3]);
        anyFarApart_ = true;
    }
    assert((farApart_[0] & 2) == 0 && (farApart_[1] & 1) == 0);
}

void LearnedExclusions::KeepOffLike(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    if (digits_.empty()) return;
    const std::uint32_t matches = system_.multiWayCount;
    const std::array<std::uint16_t, 3> rows{a, b, c};
    std::array<std::uint32_t, 3> order{0, 1, 2};
    do {
        TripleShape shape{};
        for (std::uint32_t k = 0; k < matches; ++k) {
            const auto digit = [&](std::uint32_t i) {
                return digits_[(rows[order[i]] - 1u) * matches + k];
            };
            const std::uint8_t x = digit(0), y = digit(1), z = digit(2);
            auto& counts = shape.counts[system_.multiWayWays[k] - 2];
            if (x == y && y == z) continue;
            ++counts[y == z ? 0 : x == z ? 1 : x == y ? 2 : 3];
        }
        const auto shapes = std::span(tripleShapes_).first(tripleShapeCount_);
        if (std::find(shapes.begin(), shapes.end(), shape) == shapes.end() &&
            tripleShapeCount_ < kMaxTripleShapes)
            tripleShapes_[tripleShapeCount_++] = shape;
    } while (std::next_permutation(order.begin(), order.end()));
    IndexShapes();
    assert(ShapesIndexed());
}

void LearnedExclusions::IndexShapes() {
    const auto shapes = std::span(tripleShapes_).first(tripleShapeCount_);
    std::stable_sort(shapes.begin(), shapes.end(), [](const TripleShape& p, const TripleShape& q) {
        return p.PairKey() < q.PairKey();
    });
    std::uint32_t next = 0;
    for (std::uint32_t key = 0; key < shapesFrom_.size(); ++key) {
        shapesFrom_[key] = static_cast<std::uint16_t>(next);
        while (next < tripleShapeCount_ && tripleShapes_[next].PairKey() == key) ++next;
    }
}

bool LearnedExclusions::ShapesIndexed() const {
    for (std::uint32_t s = 0; s < tripleShapeCount_; ++s) {
        const std::uint32_t key = tripleShapes_[s].PairKey();
        if (s < shapesFrom_[key] || s >= shapesFrom_[key + 1]) return false;
    }
    return shapesFrom_.back() == tripleShapeCount_;
}

}  // namespace engine
