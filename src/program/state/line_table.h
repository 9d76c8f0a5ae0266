#pragma once
// The lines of a text held in memory for the viewer windows, which draw straight from it.
// Every line is a copy of its own, charged to the heap budget (its characters and a length
// byte); an empty line, or one whose copy the budget refused, is an empty entry.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/heap_budget.h"

namespace program {

class LineTable {
public:
    LineTable(os::HeapBudget& heap, int capacity);
    ~LineTable() { Free(); }
    LineTable(const LineTable&) = delete;
    LineTable& operator=(const LineTable&) = delete;

    int Count() const { return static_cast<int>(lines_.size()); }
    int Capacity() const { return capacity_; }
    bool Full() const { return Count() >= capacity_; }
    // The text of entry n; empty for an empty entry and beyond the count.
    std::string_view Line(int n) const;

    // Stores a copy of the text as the next entry (nothing when the table is full); false
    // when the budget refused the copy and the entry stayed empty.
    bool Append(std::string_view text);
    // Releases every copy and leaves the table empty.
    void Free();

private:
    os::HeapBudget& heap_;
    int capacity_;
    std::vector<std::string> lines_;
    std::size_t charged_ = 0;
};

// The report VELTS.BLD: at most 1000 lines of the file and the five lines of the notice
// that it was cut.
class ReportLineTable : public LineTable {
public:
    static constexpr int kFileLines = 1000;
    static constexpr int kNoticeLines = 5;
    explicit ReportLineTable(os::HeapBudget& heap) : LineTable(heap, kFileLines + kNoticeLines) {}
};

// The help text VELTS.HLP, at most 1000 lines, and the width of its longest line: the help
// window scrolls that far, and at least across the 78 columns of a full-width window.
class HelpLineTable : public LineTable {
public:
    static constexpr int kLines = 1000;
    static constexpr std::uint16_t kMinimumWidth = 78;
    explicit HelpLineTable(os::HeapBudget& heap) : LineTable(heap, kLines) {}

    std::uint16_t longestWidth = kMinimumWidth;
};

}  // namespace program
