#pragma once
// A set of row numbers that takes a row in, gives one up and tells one by its place, each in
// constant time: the local searches' chosen and uncovered rows. Its members stand in a list in
// no order, and each row knows its place there.
#include <cstdint>
#include <span>

#include "engine/call/engine_call.h"

namespace engine {

class RowSet {
public:
    // Room for `capacity` members among rows 1..rows, from the call's memory; false when the
    // call was stopped for want of it.
    bool Allocate(EngineCall& run, std::size_t capacity, std::uint32_t rows) {
        return run.AllocateInto(members_, capacity) && run.AllocateInto(place_, rows + 1u);
    }

    void Insert(std::uint16_t row) {
        members_[count_] = row;
        place_[row] = static_cast<std::uint16_t>(++count_);
    }
    void Erase(std::uint16_t row) {
        const std::uint16_t last = members_[--count_];
        members_[place_[row] - 1u] = last;
        place_[last] = place_[row];
        place_[row] = 0;
    }
    bool Contains(std::uint16_t row) const { return place_[row] != 0; }
    std::uint32_t Count() const { return count_; }
    std::uint16_t operator[](std::uint32_t i) const { return members_[i]; }
    std::span<const std::uint16_t> Members() const { return members_.first(count_); }

private:
    std::span<std::uint16_t> members_;
    std::span<std::uint16_t> place_;  // by row: its place in the list from 1, 0 when not in
    std::uint32_t count_ = 0;
};

}  // namespace engine
