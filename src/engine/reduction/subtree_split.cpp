#include "engine/reduction/subtree_split.h"

#include <chrono>
#include <deque>
#include <span>
#include <utility>
#include <vector>

#include "engine/reduction/cover_search.h"
#include "engine/reduction/search_workers.h"

namespace engine {
namespace {

// The subtrees listed for each thread, at least: enough that the threads end close together
// though the subtrees differ much in size.
constexpr std::uint32_t kSubtreesPerThread = 16;
// How often the node's thread polls the call while the others search.
constexpr std::chrono::milliseconds kPollInterval{10};

// The subtrees, `depth` rows a path, in the order the node's search comes to them; `found`
// when a completion above them ended the list.
struct Subtrees {
    std::vector<std::uint16_t> paths;
    std::uint32_t depth = 0;
    bool found = false;

    std::uint32_t Count() const { return static_cast<std::uint32_t>(paths.size() / depth); }
    std::span<const std::uint16_t> Path(std::uint32_t leaf) const {
        return std::span(paths).subspan(std::size_t{leaf} * depth, depth);
    }
};

// The subtrees one level deeper at a time, until there are enough for the threads.
Subtrees List(CoverSearch& node, std::uint32_t left, std::uint32_t threads) {
    Subtrees list;
    for (list.depth = 1;; ++list.depth) {
        list.paths.clear();
        list.found = node.ListSubtrees(left, list.depth, list.paths);
        if (node.Halted() || list.found || list.Count() == 0 || list.depth == kMaxSplitDepth ||
            list.Count() >= kSubtreesPerThread * threads)
            return list;
    }
}

// A copy of the node on a thread of its own, and the subtree whose completion it holds.
struct Copy {
    Copy(EngineCall& run, const CoverSearch& node, const SplitControl& control)
        : search(run, node, control) {}
    CoverSearch search;
    std::uint32_t found = UINT32_MAX;
};

// What a thread does: the next subtree in the list until none is left, one has a
// completion, or the control gives up.
void SearchSubtrees(Copy& copy, const Subtrees& list, std::uint32_t left,
                    std::atomic<std::uint32_t>& next, SplitControl& control) {
    for (;;) {
        const std::uint32_t leaf = next.fetch_add(1, std::memory_order_relaxed);
        if (leaf >= list.Count() || control.GivesUp(leaf)) return;
        if (copy.search.CompleteSubtree(list.Path(leaf), left, leaf)) {
            copy.found = leaf;
            std::uint32_t first = control.firstFound.load();
            while (leaf < first && !control.firstFound.compare_exchange_weak(first, leaf)) {
            }
            return;
        }
        if (copy.search.Halted()) return;
    }
}

// One split on the workers, a copy each; it ends when all are done or the call stops (the
// call ends it before its memory goes).
class Split {
public:
    Split(EngineCall& run, SearchWorkers& workers, SplitControl& control)
        : run_(run), workers_(workers), control_(control) {
        run_.BeforeRelease([this] { End(); });
    }
    ~Split() {
        End();
        run_.BeforeRelease(nullptr);
    }

    void Start(std::deque<Copy>& copies, const Subtrees& list, std::uint32_t left) {
        started_ = true;
        workers_.Start(static_cast<std::uint32_t>(copies.size()),
                       [this, &copies, &list, left](std::uint32_t i) {
                           SearchSubtrees(copies[i], list, left, next_, control_);
                       });
    }
    // Polls the call until every copy is done; false when the call stopped.
    bool Wait() {
        while (!workers_.WaitFor(kPollInterval))
            if (run_.AbortPoint()) return false;
        return true;
    }

private:
    void End() {
        control_.stopped = true;
        if (std::exchange(started_, false)) workers_.Wait();
    }

    EngineCall& run_;
    SearchWorkers& workers_;
    SplitControl& control_;
    std::atomic<std::uint32_t> next_{0};
    bool started_ = false;
};

}  // namespace

std::optional<bool> CompleteOnThreads(EngineCall& run, CoverSearch& node, std::uint32_t left,
                                      SearchWorkers& workers) {
    const std::uint32_t threads = workers.Available();
    const os::HeapBudget& heap = run.Services().heap;
    const Arena::Mark mark = run.Memory().CurrentMark();
    SplitControl control;
    std::deque<Copy> copies;
    // The first copy's lists take no more than the node's search's own, the others as much
    // as the first's.
    std::size_t copyBytes = node.Bytes();
    while (copies.size() < threads && !run.Stopped() &&
           heap.FreeTotal() >= copyBytes + kMemoryReserve) {
        const std::size_t before = heap.FreeTotal();
        copies.emplace_back(run, node, control);
        if (!run.Stopped()) copyBytes = before - heap.FreeTotal();
    }
    if (run.Stopped()) {
        node.Halt();
        return false;
    }
    if (copies.size() < 2) {
        run.Memory().ReleaseTo(mark);
        return std::nullopt;
    }
    const Subtrees list = List(node, left, static_cast<std::uint32_t>(copies.size()));
    bool found = list.found;
    if (!node.Halted() && list.Count() > 0) {
        Split split(run, workers, control);
        split.Start(copies, list, left);
        if (!split.Wait()) {
            node.Halt();
            return false;
        }
        const Copy* first = nullptr;
        for (const Copy& copy : copies) {
            node.AddNodes(copy.search.Nodes());
            if (copy.found < (first ? first->found : UINT32_MAX)) first = &copy;
        }
        if (first) node.TakeCompletion(first->search);
        found = found || first != nullptr;
    }
    run.Memory().ReleaseTo(mark);
    return found && !node.Halted();
}

}  // namespace engine
