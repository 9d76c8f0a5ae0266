#include "engine/reduction/row_symmetries.h"

#include <algorithm>
#include <array>

namespace engine {

// The multi-way matches of each kind (two-way, three-way), and how many of the first of
// them the group permutes; how many three-way matches have their last two alternatives
// exchanged.
struct GroupShape {
    std::array<std::array<int, kMaxMatches>, 2> matches{};
    std::array<int, 2> matchCount{};
    std::array<int, 2> permuted{};
    int swappable = 0;

    // Two to the power of swappable, times the factorial of each permuted count: three three-way
    // matches give 8 * 6 = 48.
    std::uint64_t Order() const {
        std::uint64_t order = std::uint64_t{1} << swappable;
        for (int p : permuted)
            for (int i = 2; i <= p; ++i) order *= static_cast<std::uint64_t>(i);
        return order;
    }
    // Leaves matches of the more numerous kind in place, then alternatives unexchanged,
    // until the group has at most maxOrder elements. A permutation of three-way matches
    // carries an exchange on one match to the match it moves that one to, so the elements
    // form a group only while every permuted three-way match is swappable, or none is.
    void ShrinkTo(std::uint64_t maxOrder) {
        // With three three-way matches and maxOrder 10, the order falls from 48 to 16 by permuting
        // only two, then to 8 by exchanging on only two. Once just the identity is left the loop
        // returns, even for maxOrder 0, so the order stays at least 1.
        while (Order() > maxOrder) {
            int& wider = permuted[0] >= permuted[1] ? permuted[0] : permuted[1];
            if (wider >= 3 || (swappable == 0 && wider == 2))
                --wider;
            else if (swappable > 0)
                --swappable;
            else
                return;
            // When swappable later drops from 1 to 0, at most one three-way match is still
            // permuted, so none moves and the group stays closed.
            if (swappable > 0) permuted[1] = std::min(permuted[1], swappable);
        }
    }
};

namespace {

// Element `index` of the group: where each multi-way match goes and whether its last two
// alternatives are exchanged.
struct Symmetry {
    std::array<int, kMaxMatches> target{};
    std::array<bool, kMaxMatches> swapped{};
};

// Reads index as mixed-radix digits: a pick for each permuted match from a shrinking pool, then a
// bit for each swappable match. Different indexes below Order() give different elements, and index
// 0 is the identity. With two permuted two-way matches, index 1 picks slot 1 and then slot 0,
// which exchanges them.
Symmetry Element(const GroupShape& shape, int matchCount, std::uint64_t index) {
    Symmetry symmetry;
    for (int k = 0; k < matchCount; ++k) symmetry.target[k] = k;
    for (int kind = 0; kind < 2; ++kind) {
        // The permutation of the first `permuted` matches of this kind with this rank.
        std::array<int, kMaxMatches> pool = shape.matches[kind];
        int poolSize = shape.permuted[kind];
        for (int i = 0; i < shape.permuted[kind]; ++i) {
            const auto pick = static_cast<int>(index % static_cast<std::uint64_t>(poolSize));
            index /= static_cast<std::uint64_t>(poolSize);
            symmetry.target[shape.matches[kind][i]] = pool[pick];
            // Closing the gap keeps two matches from getting the same target.
            for (int j = pick; j + 1 < poolSize; ++j) pool[j] = pool[j + 1];
            --poolSize;
        }
    }
    for (int i = 0; i < shape.swappable; ++i, index /= 2)
        symmetry.swapped[shape.matches[1][i]] = index % 2 != 0;
    return symmetry;
}

// ImageHolding tries at most this many images.
constexpr std::uint64_t kMaxImagesTried = std::uint64_t{1} << 17;

}  // namespace

RowSymmetries::RowSymmetries(EngineCall& run, const FullSystem& system, std::size_t maxImages,
                             std::size_t maxComputed)
    : system_(system), rows_(system.fullSize), matches_(system.multiWayCount) {
    GroupShape whole;
    for (std::uint32_t k = 0; k < matches_; ++k) {
        const int kind = system.multiWayWays[k] == 3 ? 1 : 0;
        whole.matches[kind][whole.matchCount[kind]++] = static_cast<int>(k);
    }
    whole.permuted = whole.matchCount;
    whole.swappable = whole.matchCount[1];
    GroupShape tabled = whole;
    tabled.ShrinkTo(maxImages / rows_);
    GroupShape computed = whole;
    computed.ShrinkTo(maxComputed);
    const bool compute = computed.Order() > tabled.Order();
    const GroupShape& shape = compute ? computed : tabled;
    count_ = static_cast<std::uint32_t>(shape.Order());
    if (!Allocate(run, compute)) return;
    if (compute)
        Compute(shape);
    else
        Table(shape);
}

bool RowSymmetries::Allocate(EngineCall& run, bool compute) {
    if (!run.AllocateInto(inPrefix_, rows_ + 1) || !run.AllocateInto(prefixBelow_, rows_ + 1) ||
        !run.AllocateInto(exchanged_, rows_))
        return false;
    if (!compute) return run.AllocateInto(images_, std::size_t{count_} * rows_);
    return run.AllocateInto(targets_, std::size_t{count_} * matches_) &&
           run.AllocateInto(swaps_, count_) &&
           run.AllocateInto(digits_, std::size_t{rows_} * matches_);
}

void RowSymmetries::Compute(const GroupShape& shape) {
    const int m = static_cast<int>(matches_);
    std::array<std::uint8_t, kMaxMatches> digit{};  // of row r, counted up
    for (std::uint32_t r = 1; r <= rows_; ++r) {
        std::copy(digit.begin(), digit.begin() + m, digits_.begin() + (r - 1) * matches_);
        for (int k = m - 1; k >= 0 && ++digit[k] == system_.multiWayWays[k]; --k) digit[k] = 0;
    }
    for (std::uint32_t s = 0; s < count_; ++s) {
        const Symmetry symmetry = Element(shape, m, s);
        for (int k = 0; k < m; ++k) {
            targets_[s * matches_ + k] = static_cast<std::uint8_t>(symmetry.target[k]);
            swaps_[s] = static_cast<std::uint16_t>(swaps_[s] | symmetry.swapped[k] << k);
        }
    }
}

void RowSymmetries::Table(const GroupShape& shape) {
    const int m = static_cast<int>(matches_);
    for (std::uint32_t s = 0; s < count_; ++s) {
        const Symmetry symmetry = Element(shape, m, s);
        std::array<std::uint32_t, kMaxMatches> digit{};  // of row r, counted up
        for (std::uint32_t r = 1; r <= rows_; ++r) {
            std::uint32_t image = 1;
            for (int k = 0; k < m; ++k) {
                const std::uint32_t a =
                    symmetry.swapped[k] && digit[k] != 0 ? 3 - digit[k] : digit[k];
                image += a * system_.placeValue[symmetry.target[k]];
            }
            images_[s * rows_ + r - 1] = static_cast<std::uint16_t>(image);
            for (int k = m - 1; k >= 0 && ++digit[k] == system_.multiWayWays[k]; --k) digit[k] = 0;
        }
    }
}

// Must agree with the formula that fills the table. With place values 3 and 1 and the two matches
// exchanged, row 2 has alternatives (0,1) and goes to 1 + 0 * 1 + 1 * 3 = 4.
std::uint16_t RowSymmetries::Computed(std::uint32_t s, std::uint16_t row) const {
    const std::uint8_t* target = &targets_[s * matches_];
    const std::uint8_t* digit = &digits_[(row - 1u) * matches_];
    const std::uint32_t swapped = swaps_[s];
    std::uint32_t image = 1;
    for (std::uint32_t k = 0; k < matches_; ++k) {
        const std::uint32_t d = digit[k];
        const std::uint32_t a = (swapped >> k & 1) != 0 && d != 0 ? 3 - d : d;
        image += a * system_.placeValue[target[k]];
    }
    return static_cast<std::uint16_t>(image);
}

// Applying it twice with the same pivot gives the row back. With place values 3 and 1, pivot 5 is
// (1,1) and row 6 is (1,2), so row 6 becomes (0,2), row 3, while the pivot itself becomes row 1.
std::uint16_t RowSymmetries::Exchanged(std::uint16_t row, std::uint16_t pivot) const {
    std::uint32_t image = 1;
    std::uint32_t restRow = row - 1u;
    std::uint32_t restPivot = pivot - 1u;
    for (int k = 0; k < system_.multiWayCount; ++k) {
        const std::uint32_t place = system_.placeValue[k];
        const std::uint32_t a = restRow / place;
        const std::uint32_t p = restPivot / place;
        restRow %= place;
        restPivot %= place;
        image += (a == p ? 0 : a == 0 ? p : a) * place;
    }
    return static_cast<std::uint16_t>(image);
}

bool RowSymmetries::MapsBelow(std::span<const std::uint16_t> prefix) {
    const std::uint16_t last = prefix.back();
    std::fill(inPrefix_.begin(), inPrefix_.end(), 0);
    for (std::uint16_t row : prefix) inPrefix_[row] = 1;
    for (std::uint32_t r = 1, below = 0; r <= rows_; ++r) {
        prefixBelow_[r] = static_cast<std::uint16_t>(below);
        below += inPrefix_[r];
    }
    // Row 1 is in the prefix and below every z: its image must hold row 1, so the
    // symmetry takes a row of the prefix there.
    for (std::uint16_t pivot : prefix) {
        // The exchange does not depend on s, so it is done once for each pivot.
        for (std::size_t i = 0; i < prefix.size(); ++i) exchanged_[i] = Exchanged(prefix[i], pivot);
        for (std::uint32_t s = 0; s < count_; ++s) {
            std::uint32_t lowestNew = UINT32_MAX;
            for (std::size_t i = 0; i < prefix.size(); ++i) {
                const std::uint16_t image = Image(s, exchanged_[i]);
                if (!inPrefix_[image]) lowestNew = std::min<std::uint32_t>(lowestNew, image);
            }
            // Also skips UINT32_MAX, left when every image is in the prefix, before it could index
            // prefixBelow_.
            if (lowestNew >= last) continue;
            std::uint32_t kept = 0;
            for (std::size_t i = 0; i < prefix.size(); ++i)
                kept += Image(s, exchanged_[i]) < lowestNew;
            // The images below lowestNew are distinct prefix rows, so equal counts mean none is
            // missing. For prefix 1, 5, 9 the image 1, 5, 7 passes with 2 of 2, but 1, 7, 9 fails
            // with 1 of 2.
            if (kept == prefixBelow_[lowestNew]) return true;
        }
    }
    return false;
}

bool RowSymmetries::ImageHolding(std::span<const std::uint16_t> set,
                                 std::span<const std::uint16_t> required,
                                 std::span<std::uint16_t> image) {
    // False can thus also mean not tried: 4096 symmetries and 5 rows make 102400 steps and run, 6
    // rows make 147456 and do not.
    if (std::uint64_t{count_} * set.size() * set.size() > kMaxImagesTried) return false;
    std::fill(inPrefix_.begin(), inPrefix_.end(), 0);
    for (std::uint16_t row : required) inPrefix_[row] = 1;
    for (std::uint16_t pivot : set) {
        for (std::size_t i = 0; i < set.size(); ++i) exchanged_[i] = Exchanged(set[i], pivot);
        for (std::uint32_t s = 0; s < count_; ++s) {
            std::size_t held = 0;
            for (std::size_t i = 0; i < set.size(); ++i) {
                // Written for every attempt, so image holds leftovers after a false result.
                image[i] = Image(s, exchanged_[i]);
                held += inPrefix_[image[i]];
            }
            // Symmetries map distinct rows to distinct rows, so no required row is counted twice
            // and the full count means all are held.
            if (held == required.size()) return true;
        }
    }
    return false;
}

}  // namespace engine
