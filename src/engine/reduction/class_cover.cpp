#include "engine/reduction/class_cover.h"

#include <algorithm>
#include <array>
#include <vector>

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
    Columns DrawColumns();
    // The images of the neighbourhood of row 1 (all alternatives 0), each once.
    std::vector<std::uint32_t> Images(const Columns& columns);
    bool Try(const Columns& columns, std::uint32_t size, std::uint64_t moves, RowNumberList& rows);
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
Columns ClassSearch::DrawColumns() {
    Columns columns{};
    std::vector<bool> taken(group_.points, false);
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
        taken[column] = true;
        if (threeWay) taken[Times(column, 2)] = true;
    }
    return columns;
}

std::vector<std::uint32_t> ClassSearch::Images(const Columns& columns) {
    std::vector<bool> seen(group_.points, false);
    std::vector<std::uint32_t> images;
    const NeighbourhoodWalk walk(system_, radius_);
    walk.ForEach(1, RowDigits{}, [&](std::uint16_t, const RowDigits& digits) {
        std::uint32_t image = 0;
        for (int k = 0; k < system_.multiWayCount; ++k)
            image = Sum(image, Times(columns[k], digits[k]));
        if (!seen[image]) images.push_back(image);
        seen[image] = true;
    });
    return images;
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
        if (Try(DrawColumns(), size, perTry, rows)) return true;
        if (run_.Stopped() || Ended()) return false;
    }
    return false;
}

bool ClassSearch::Try(const Columns& columns, std::uint32_t size, std::uint64_t moves,
                      RowNumberList& rows) {
    const std::vector<std::uint32_t> images = Images(columns);
    if (std::size_t{size} * images.size() < group_.points) return false;
    const Arena::Mark mark = run_.Memory().CurrentMark();
    auto lists = run_.AllocateChecked<std::uint16_t>(std::size_t{group_.points} * images.size());
    if (run_.Stopped()) return false;
    for (std::uint32_t point = 0; point < group_.points; ++point)
        for (std::size_t i = 0; i < images.size(); ++i)
            lists[point * images.size() + i] =
                static_cast<std::uint16_t>(Sum(point, images[i]) + 1);
    const ListedSpace space(lists, group_.points, static_cast<std::uint32_t>(images.size()));
    std::vector<std::uint16_t> start;
    while (start.size() < size) {
        const auto point = static_cast<std::uint16_t>(1 + random_.Below(group_.points));
        if (std::find(start.begin(), start.end(), point) == start.end()) start.push_back(point);
    }
    AnnealedCover<ListedSpace> search(run_, space, size, start, random_);
    for (std::uint64_t moved = 0; !run_.Stopped() && search.Uncovered() > 0 && moved < moves;
         moved += kMovesPerPoll) {
        search.MoveOn();
        if (run_.AbortPoint() || Ended()) break;
    }
    bool found = !run_.Stopped() && search.Uncovered() == 0;
    if (found) {
        std::vector<bool> chosen(group_.points, false);
        for (std::uint16_t point : search.Chosen()) chosen[point - 1u] = true;
        // Where the columns do not reach every point, the classes are larger: then the rows
        // may be too many.
        rows.count = 0;
        for (std::uint32_t row = 1; found && row <= system_.fullSize; ++row) {
            if (!chosen[Image(static_cast<std::uint16_t>(row), columns)]) continue;
            found = rows.count < rows.rows.size();
            if (found) rows.rows[rows.count++] = static_cast<std::uint16_t>(row);
        }
    }
    if (!run_.Stopped()) run_.Memory().ReleaseTo(mark);
    return found;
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
