#pragma once
// The search of one node of the completion search on every thread it may use. The node's
// subtrees a few levels down are listed in the order the search comes to them, deep enough
// that there are many more than threads; each thread takes the next one in that order and
// searches it on its own copy of the node, the subtrees before it taken as refused. The
// first subtree in the list with a completion gives it: the one that the search on one
// thread finds. So the answer and the completion do not depend on the number of threads.
//
// The node's thread keeps the keyboard: it polls the call while the others search, and
// stops them when the call is stopped. A thread that finds a completion makes the others
// give up every subtree after its own. The threads are the search's workers, started once
// for all its splits.
#include <atomic>
#include <cstdint>
#include <optional>

#include "engine/call/engine_call.h"

namespace engine {

class CoverSearch;
class SearchWorkers;

// What the threads of a split share: the call stopped, and the first subtree in the list
// known to hold a completion.
struct SplitControl {
    std::atomic<bool> stopped{false};
    std::atomic<std::uint32_t> firstFound{UINT32_MAX};
    // Whether the search of subtree `leaf` is of no more use.
    bool GivesUp(std::uint32_t leaf) const {
        return stopped.load(std::memory_order_relaxed) ||
               firstFound.load(std::memory_order_relaxed) < leaf;
    }
};

// Whether `left` more rows complete the node `node` waits at, searched on the workers (fewer
// where the memory free holds fewer copies of the node): what the node's own search would
// say, the completion in the node; false as well when the call was stopped (node.Halted()).
// Nullopt where the memory free holds fewer than two copies.
std::optional<bool> CompleteOnThreads(EngineCall& run, CoverSearch& node, std::uint32_t left,
                                      SearchWorkers& workers);

}  // namespace engine
