#include "engine/reduction/local_cover.h"

#include <algorithm>

#include "engine/reduction/row_set.h"
#include "engine/reduction/xorshift.h"

namespace engine {
namespace {

// The keyboard is polled every this many moves (well under a millisecond).
constexpr std::uint32_t kMovesPerPoll = 256;
// A row moved away may not come back for this many moves: the search leaves where it was.
constexpr std::uint32_t kTabuMoves = 6;

class LocalCover {
public:
    LocalCover(EngineCall& run, const FullSystem& system,
               std::span<const std::uint16_t> neighbourhoods)
        : run_(run),
          rows_(system.fullSize),
          size_(system.neighbourhoodSize),
          neighbourhoods_(neighbourhoods) {
        const std::size_t slots = rows_ + 1;
        if (!run.AllocateInto(count_, slots) || !chosen_.Allocate(run, rows_, rows_) ||
            !uncovered_.Allocate(run, rows_, rows_) || !run.AllocateInto(tabu_, slots) ||
            !run.AllocateInto(mark_, slots))
            return;
        for (std::uint32_t r = 1; r <= rows_; ++r) uncovered_.Insert(static_cast<std::uint16_t>(r));
    }

    // The smallest size of a covering the moves reached on the way down to `size`, at most
    // `moves` at each size, its rows in `cover`; 0 when the call was stopped.
    std::uint32_t Reach(std::uint32_t size, std::uint64_t moves, std::span<std::uint16_t> cover) {
        if (run_.Stopped()) return 0;
        // A greedy covering to start from: each row the one that covers the most.
        while (uncovered_.Count() > 0) {
            std::uint16_t best = 1;
            for (std::uint32_t r = 2; r <= rows_; ++r)
                if (Gain(static_cast<std::uint16_t>(r)) > Gain(best))
                    best = static_cast<std::uint16_t>(r);
            Add(best);
        }
        std::ranges::copy(chosen_.Members(), cover.begin());
        std::uint32_t reached = chosen_.Count();
        while (chosen_.Count() > size) {
            Remove(Cheapest());
            for (std::uint64_t move = 0; uncovered_.Count() > 0; ++move) {
                if (move == moves) return reached;
                if (move % kMovesPerPoll == 0 && run_.AbortPoint()) return 0;
                Move();
            }
            std::ranges::copy(chosen_.Members(), cover.begin());
            reached = chosen_.Count();
        }
        return reached;
    }

private:
    std::span<const std::uint16_t> Neighbourhood(std::uint16_t row) const {
        return neighbourhoods_.subspan((row - 1u) * size_, size_);
    }
    std::uint32_t Random(std::uint32_t below) { return random_.Below(below); }
    void Add(std::uint16_t row) {
        chosen_.Insert(row);
        for (std::uint16_t member : Neighbourhood(row))
            if (count_[member]++ == 0) uncovered_.Erase(member);
    }
    void Remove(std::uint16_t row) {
        chosen_.Erase(row);
        for (std::uint16_t member : Neighbourhood(row))
            if (--count_[member] == 0) uncovered_.Insert(member);
    }
    // The uncovered rows that the row would cover.
    int Gain(std::uint16_t row) const {
        int gain = 0;
        for (std::uint16_t member : Neighbourhood(row)) gain += count_[member] == 0;
        return gain;
    }
    // The rows that only the chosen row covers, the marked ones aside.
    int Loss(std::uint16_t row) const {
        int loss = 0;
        for (std::uint16_t member : Neighbourhood(row))
            loss += count_[member] == 1 && mark_[member] != markNow_;
        return loss;
    }
    std::uint16_t Cheapest() {
        ++markNow_;
        std::uint16_t cheapest = chosen_[0];
        for (std::uint32_t i = 1; i < chosen_.Count(); ++i)
            if (Loss(chosen_[i]) < Loss(cheapest)) cheapest = chosen_[i];
        return cheapest;
    }
    // Covers a random uncovered row: by the chosen row next to one of its neighbours that
    // loses the fewest rows in moving there, the ties drawn at random.
    void Move() {
        ++moves_;
        const std::uint16_t target = uncovered_[Random(uncovered_.Count())];
        std::uint16_t from = 0;
        std::uint16_t to = 0;
        int best = -size_ - 1;
        std::uint32_t ties = 0;
        for (std::uint16_t place : Neighbourhood(target)) {
            if (tabu_[place] > moves_) continue;
            ++markNow_;
            for (std::uint16_t member : Neighbourhood(place)) mark_[member] = markNow_;
            const int gain = Gain(place);
            for (std::uint16_t row : Neighbourhood(place)) {
                if (!chosen_.Contains(row)) continue;
                const int score = gain - Loss(row);
                if (score > best) {
                    best = score, from = row, to = place, ties = 1;
                } else if (score == best && Random(++ties) == 0) {
                    from = row, to = place;
                }
            }
        }
        if (from == 0) {
            // No chosen row lies next to the row's neighbourhood: one comes from anywhere.
            from = chosen_[Random(chosen_.Count())];
            to = target;
        }
        Remove(from);
        Add(to);
        tabu_[from] = moves_ + kTabuMoves;
    }

    EngineCall& run_;
    const std::uint32_t rows_;
    const int size_;
    std::span<const std::uint16_t> neighbourhoods_;
    // By row: how many chosen rows cover it; the move before which it may not be chosen
    // again; the mark of the neighbourhood that holds it.
    std::span<std::uint16_t> count_;
    RowSet chosen_;
    RowSet uncovered_;
    std::span<std::uint32_t> tabu_;
    std::span<std::uint32_t> mark_;
    std::uint32_t markNow_ = 0;
    std::uint32_t moves_ = 0;
    Xorshift64 random_;
};

}  // namespace

std::uint32_t FindCoverLocally(EngineCall& run, const FullSystem& system,
                               std::span<const std::uint16_t> neighbourhoods, std::uint32_t size,
                               std::uint64_t moves, std::span<std::uint16_t> cover) {
    const Arena::Mark start = run.Memory().CurrentMark();
    LocalCover search(run, system, neighbourhoods);
    const std::uint32_t reached = search.Reach(size, moves, cover);
    if (!run.Stopped()) run.Memory().ReleaseTo(start);
    return reached;
}

}  // namespace engine
