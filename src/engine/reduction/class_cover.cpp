#include "engine/reduction/class_cover.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/reduction/annealed_cover.h"
#include "engine/reduction/improve_cover.h"
#include "engine/reduction/listed_space.h"
#include "engine/system/neighbourhoods.h"

namespace engine {
namespace {

// The groups tried: at least this many points, and at most this many members in all their
// neighbourhood lists (300 kB).
constexpr std::uint32_t kFewestPoints = 3;
constexpr std::size_t kMostListed = 150'000;
// The effort for one group and size: this many moves in all, at least so many a try and as
// many a point, each try with new columns.
constexpr std::uint64_t kMovesPerSize = 1'000'000;
constexpr std::uint64_t kLeastMovesPerTry = 5'000;
constexpr std::uint64_t kMovesPerTryAndPoint = 20;

// A group of r3 ternary and r2 binary digits, ternary first; its points are numbered from 1.
struct Group {
    int ternary = 0;
    int binary = 0;
    std::uint32_t points = 1;
};

// The map's columns, one a multi-way match, each a point of the group less one.
using Columns = std::array<std::uint32_t, kMaxMatches>;

class ClassSearch {
public:
    ClassSearch(EngineCall& run, const FullSystem& system, int radius, Xorshift64& random,
                std::chrono::milliseconds end)
        : run_(run), system_(system), radius_(radius), random_(random), end_(end) {}

    // The user asked for the end, or the time is up.
    bool Ended() const { return run_.FinishRequested() || run_.Services().clock.Steady() >= end_; }

    // A covering of `size` classes of the group, its rows in `rows`; false when none was
    // found within the effort.
    bool Find(const Group& group, std::uint32_t size, RowNumberList& rows);

private:
    std::uint32_t Digit(std::uint32_t point, int d) const {
        return point / place_[d] % (d < group_.ternary ? 3u : 2u);
    }
    // The sum of two points (from 0), digit by digit.
    std::uint32_t Sum(std::uint32_t a, std::uint32_t b) const;
    std::uint32_t Times(std::uint32_t a, std::uint32_t factor) const;
    // `marks` holds a byte a point, cleared.
    Columns DrawColumns(std::span<std::uint8_t> marks);
    // The images of the neighbourhood of row 1 (all alternatives 0), each once, in `images`;
    // their number.
    std::size_t Images(const Columns& columns, std::span<std::uint8_t> marks,
                       std::span<std::uint32_t> images);
    // One try with new columns; its lists in the call's memory, given back after it.
    bool Try(std::uint32_t size, std::uint64_t moves, RowNumberList& rows);
    // The rows that map into the chosen points, in `rows`; false when they are not fewer.
    bool Expand(const Columns& columns, std::span<const std::uint16_t> chosen,
                std::span<std::uint8_t> marks, RowNumberList& rows) const;
    std::uint32_t Image(std::uint16_t row, const Columns& columns) const;

    EngineCall& run_;
    const FullSystem& system_;
    const int radius_;
    Xorshift64& random_;
    const std::chrono::milliseconds end_;
    Group group_;
    std::array<std::uint32_t, 2 * kMaxMatches> place_{};
};

std::uint32_t ClassSearch::Sum(std::uint32_t a, std::uint32_t b) const {
    std::uint32_t sum = 0;
    for (int d = 0; d < group_.ternary + group_.binary; ++d) {
        const std::uint32_t base = d < group_.ternary ? 3 : 2;
        sum += (Digit(a, d) + Digit(b, d)) % base * place_[d];
    }
    return sum;
}

std::uint32_t ClassSearch::Times(std::uint32_t a, std::uint32_t factor) const {
    std::uint32_t product = 0;
    for (std::uint32_t f = 0; f < factor; ++f) product = Sum(product, a);
    return product;
}

// Random columns, each of the digits of its kind and not 0; where the group has room, no two
// alike (nor, for three-way matches, one twice another), so that the images spread.
Columns ClassSearch::DrawColumns(std::span<std::uint8_t> taken) {
    Columns columns{};
    const std::uint32_t ternaryPoints = place_[group_.ternary];  // 3^r3 (place of the binary part)
    for (int k = 0; k < system_.multiWayCount; ++k) {
        const bool threeWay = system_.multiWayWays[k] == 3;
        const std::uint32_t span = threeWay ? ternaryPoints : group_.points / ternaryPoints;
        if (span < 2) continue;  // the group has no digits of this kind: the column is 0
        std::uint32_t column = 0;
        for (int attempt = 0; attempt < 20; ++attempt) {
            const std::uint32_t drawn = 1 + random_.Below(span - 1);
            column = threeWay ? drawn : drawn * ternaryPoints;
            if (!taken[column]) break;
        }
        columns[k] = column;
        taken[column] = 1;
        if (threeWay) taken[Times(column, 2)] = 1;
    }
    std::ranges::fill(taken, 0);
    return columns;
}

std::size_t ClassSearch::Images(const Columns& columns, std::span<std::uint8_t> seen,
                                std::span<std::uint32_t> images) {
    std::size_t count = 0;
    const NeighbourhoodWalk walk(system_, radius_);
    walk.ForEach(1, RowDigits{}, [&](std::uint16_t, const RowDigits& digits) {
        std::uint32_t image = 0;
        for (int k = 0; k < system_.multiWayCount; ++k)
            image = Sum(image, Times(columns[k], digits[k]));
        if (seen[image] == 0) images[count++] = image;
        seen[image] = 1;
    });
    std::ranges::fill(seen, 0);
    return count;
}

std::uint32_t ClassSearch::Image(std::uint16_t row, const Columns& columns) const {
    std::uint32_t image = 0;
    std::uint32_t rest = row - 1u;
    for (int k = 0; k < system_.multiWayCount; ++k) {
        image = Sum(image, Times(columns[k], rest / system_.placeValue[k]));
        rest %= system_.placeValue[k];
    }
    return image;
}

bool ClassSearch::Find(const Group& group, std::uint32_t size, RowNumberList& rows) {
    group_ = group;
    std::uint32_t place = 1;
    for (int d = 0; d < group.ternary + group.binary; ++d) {
        place_[d] = place;
        place *= d < group.ternary ? 3 : 2;
    }
    place_[group.ternary + group.binary] = place;
    const std::uint64_t perTry =
        std::max(kLeastMovesPerTry, kMovesPerTryAndPoint * std::uint64_t{group.points});
    for (std::uint64_t spent = 0; spent < kMovesPerSize; spent += perTry) {
        if (Try(size, perTry, rows)) return true;
        if (run_.Stopped() || Ended()) return false;
    }
    return false;
}

bool ClassSearch::Try(std::uint32_t size, std::uint64_t moves, RowNumberList& rows) {
    const Arena::Mark mark = run_.Memory().CurrentMark();
    auto marks = run_.AllocateChecked<std::uint8_t>(group_.points);
    if (run_.Stopped()) return false;
    auto images = run_.AllocateChecked<std::uint32_t>(NeighbourhoodSize(system_, radius_));
    if (run_.Stopped()) return false;
    const Columns columns = DrawColumns(marks);
    const std::size_t count = Images(columns, marks, images);
    bool found = false;
    if (std::size_t{size} * count >= group_.points) {
        auto lists = run_.AllocateChecked<std::uint16_t>(std::size_t{group_.points} * count);
        auto start = run_.AllocateChecked<std::uint16_t>(size);
        if (run_.Stopped()) return false;
        for (std::uint32_t point = 0; point < group_.points; ++point)
            for (std::size_t i = 0; i < count; ++i)
                lists[point * count + i] = static_cast<std::uint16_t>(Sum(point, images[i]) + 1);
        // Distinct points drawn at random to start from (fewer than the group has).
        for (std::uint32_t drawn = 0; drawn < size;) {
            const std::uint32_t point = random_.Below(group_.points);
            if (marks[point] != 0) continue;
            marks[point] = 1;
            start[drawn++] = static_cast<std::uint16_t>(point + 1);
        }
        std::ranges::fill(marks, 0);
        const ListedSpace space(lists, group_.points, static_cast<std::uint32_t>(count));
        AnnealedCover<ListedSpace> search(run_, space, size, start, random_);
        for (std::uint64_t moved = 0; !run_.Stopped() && search.Uncovered() > 0 && moved < moves;
             moved += kMovesPerPoll) {
            search.MoveOn();
            if (run_.AbortPoint() || Ended()) break;
        }
        found = !run_.Stopped() && search.Uncovered() == 0 &&
                Expand(columns, search.Chosen(), marks, rows);
    }
    if (!run_.Stopped()) run_.Memory().ReleaseTo(mark);
    return found;
}

// Where the columns do not reach every point, the classes are larger: then the rows may be too
// many for the list.
bool ClassSearch::Expand(const Columns& columns, std::span<const std::uint16_t> chosen,
                         std::span<std::uint8_t> marks, RowNumberList& rows) const {
    for (std::uint16_t point : chosen) marks[point - 1u] = 1;
    rows.count = 0;
    for (std::uint32_t row = 1; row <= system_.fullSize; ++row) {
        if (marks[Image(static_cast<std::uint16_t>(row), columns)] == 0) continue;
        if (rows.count == rows.rows.size()) return false;
        rows.rows[rows.count++] = static_cast<std::uint16_t>(row);
    }
    return true;
}

// The groups smaller than the full system whose lists fit, the smallest first.
std::vector<Group> GroupsToTry(const FullSystem& system, int radius) {
    std::vector<Group> groups;
    const std::uint32_t neighbourhood = NeighbourhoodSize(system, radius);
    std::uint32_t ternary = 1;
    for (int r3 = 0; r3 <= system.threeWayCount; ++r3, ternary *= 3) {
        std::uint32_t points = ternary;
        for (int r2 = 0; r2 <= system.twoWayCount; ++r2, points *= 2) {
            if (points < kFewestPoints || points >= system.fullSize) continue;
            if (std::size_t{points} * neighbourhood > kMostListed) continue;
            groups.push_back({r3, r2, points});
        }
    }
    std::sort(groups.begin(), groups.end(),
              [](const Group& a, const Group& b) { return a.points < b.points; });
    return groups;
}

}  // namespace

RowNumberList FindClassCover(EngineCall& run, const FullSystem& system, int radius,
                             std::uint32_t below, Xorshift64& random,
                             std::chrono::milliseconds end) {
    RowNumberList found{0, run.AllocateChecked<std::uint16_t>(below)};
    if (run.Stopped() || below == 0) return {};
    RowNumberList trial{0, run.AllocateChecked<std::uint16_t>(below)};
    if (run.Stopped()) return {};
    ClassSearch search(run, system, radius, random, end);
    for (const Group& group : GroupsToTry(system, radius)) {
        // Each class holds as many rows; a size that gives fewer than the best so far is
        // tried, then the next one down, until none is found.
        const std::uint32_t perClass = system.fullSize / group.points;
        for (std::uint32_t size = (below - 1) / perClass; size > 0; --size) {
            trial.rows = trial.rows.first(below - 1);
            if (!search.Find(group, size, trial)) break;
            std::copy_n(trial.rows.begin(), trial.count, found.rows.begin());
            found.count = trial.count;
            below = trial.count;
            run.ImprovementStage(below, SphereBound(system, radius));
        }
        if (run.Stopped()) return {};
        if (search.Ended()) break;
    }
    return found;
}

}  // namespace engine
