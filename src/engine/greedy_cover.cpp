#include "engine/greedy_cover.h"

#include <algorithm>
#include <bit>

#include "engine/spheres.h"

namespace engine {
namespace {

// The uncovered counts of all rows in a max tree over the row numbers: the leaves hold the
// counts, every inner node the largest count below it, so the lowest-numbered row with the
// largest count is one descent away and a decrease costs at most one climb.
class CountTree {
public:
    CountTree(std::span<std::uint16_t> nodes, std::uint32_t leaves)
        : nodes_(nodes), leaves_(leaves) {}

    static std::uint32_t LeavesFor(std::uint32_t rows) { return std::bit_ceil(rows); }

    void Fill(std::uint32_t rows, std::uint16_t count) {
        std::fill(nodes_.begin() + leaves_, nodes_.begin() + leaves_ + rows, count);
        for (std::uint32_t v = leaves_ - 1; v >= 1; --v)
            nodes_[v] = std::max(nodes_[2 * v], nodes_[2 * v + 1]);
    }
    std::uint16_t Best() const { return nodes_[1]; }
    std::uint16_t LowestBestRow() const {
        std::uint32_t v = 1;
        while (v < leaves_) v = nodes_[2 * v] == nodes_[v] ? 2 * v : 2 * v + 1;
        return static_cast<std::uint16_t>(v - leaves_ + 1);
    }
    void Decrease(std::uint16_t row) {
        std::uint32_t v = leaves_ + row - 1;
        --nodes_[v];
        for (v /= 2; v >= 1; v /= 2) {
            std::uint16_t top = std::max(nodes_[2 * v], nodes_[2 * v + 1]);
            if (nodes_[v] == top) break;
            nodes_[v] = top;
        }
    }

private:
    std::span<std::uint16_t> nodes_;
    std::uint32_t leaves_;
};

}  // namespace

void GreedyCover(EngineCall& run, CoverNeighbourhood neighbourhood) {
    const FullSystem& system = run.full;
    const std::uint32_t rows = system.fullSize;
    const std::uint16_t size = SphereMemberCount(system, neighbourhood.radius);
    const std::uint32_t leaves = CountTree::LeavesFor(rows);

    auto tree = run.AllocateChecked<std::uint16_t>(2 * leaves);
    if (run.Stopped()) return;
    auto covered = run.AllocateChecked<std::uint8_t>(rows + 1);
    if (run.Stopped()) return;
    run.rowList = {0, run.AllocateChecked<std::uint16_t>(rows)};
    if (run.Stopped()) return;
    run.RefreshMemoryView();

    // Every row starts with its whole neighbourhood uncovered. When a row becomes covered,
    // the rows whose neighbourhoods hold it, which by the symmetry of distance are the rows
    // of its own neighbourhood, each have one uncovered member fewer; nothing else changes.
    // Each row becomes covered once: that is the unit of work at which the key is polled.
    CountTree counts(tree, leaves);
    counts.Fill(rows, size);
    while (counts.Best() > 0) {
        const std::uint16_t chosen = counts.LowestBestRow();
        bool stop = false;
        ForEachSphereMember(system, neighbourhood.radius, chosen, [&](std::uint16_t member) {
            if (stop || covered[member]) return;
            covered[member] = 1;
            ForEachSphereMember(system, neighbourhood.radius, member,
                                [&](std::uint16_t holder) { counts.Decrease(holder); });
            if (run.AbortPoint())
                stop = true;
            else if (neighbourhood.refreshEachRow)
                run.RefreshMemoryView();
        });
        if (stop) return;
        run.rowList.rows[run.rowList.count++] = chosen;
    }
}

void SortRowNumbers(RowNumberList& list) {
    auto used = list.rows.first(list.count);
    std::sort(used.begin(), used.end());
}

}  // namespace engine
