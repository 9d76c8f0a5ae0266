#include "engine/reduction/first_covering.h"

#include <algorithm>

namespace engine {
namespace {

// The entries after the first that an image of the last covering may settle.
constexpr std::uint32_t kImageEntries = 1;

class EntryByEntry {
public:
    explicit EntryByEntry(const SizeSearch& s)
        : s_(s), size_(static_cast<std::uint32_t>(s.chosen.size())) {}

    Outcome Find() {
        // Relabelling the alternatives of the matches maps any row to row 1 and preserves
        // distances, so a covering of this size exists only if one holds row 1; and every
        // set that holds row 1 comes before every set that does not.
        if (!TryEntry(0, 1)) return Outcome::kNone;
        for (std::uint32_t entry = 1; entry < size_; ++entry)
            if (const Outcome placed = Place(entry); placed != Outcome::kFound) return placed;
        return s_.search.Uncovered() == 0 ? Outcome::kFound : Outcome::kNone;
    }

private:
    // Keeps a covering through the entries so far, given by its other rows.
    void KnowCovering(std::uint32_t entry, std::span<const std::uint16_t> rest);
    // Takes the row as the entry where a covering through it and the entries before exists
    // (then the row stays chosen).
    bool TryEntry(std::uint32_t entry, std::uint16_t row);
    // Whether a covering through the entries so far is known without a search: the
    // completion found before, or the witness; or an image of the last covering found.
    bool KnownThrough(std::uint32_t entry, std::uint16_t row);
    bool ImageThrough(std::uint32_t entry);
    // Takes a row for the entry: kFound, kNone when no row completes a covering, or kOpen
    // when the probe stops.
    Outcome Place(std::uint32_t entry);
    // What a row refused at the entry tells of the coverings of this size.
    void Refuse(std::uint32_t entry, std::uint16_t row);

    const SizeSearch& s_;
    const std::uint32_t size_;
    std::size_t knownCount_ = 0;
    // The rows of the last covering found: fewer than the size where a completion needed
    // fewer rows than it could take.
    std::size_t coveringCount_ = 0;
};

void EntryByEntry::KnowCovering(std::uint32_t entry, std::span<const std::uint16_t> rest) {
    knownCount_ = rest.size();
    std::copy(rest.begin(), rest.end(), s_.known.begin());
    std::sort(s_.known.begin(), s_.known.begin() + knownCount_);
    std::copy(s_.chosen.begin(), s_.chosen.begin() + entry + 1, s_.covering.begin());
    std::copy(s_.known.begin(), s_.known.begin() + knownCount_, s_.covering.begin() + entry + 1);
    coveringCount_ = entry + 1 + knownCount_;
}

bool EntryByEntry::TryEntry(std::uint32_t entry, std::uint16_t row) {
    // Each row tried is a step of its own: refusing many in a row takes time too.
    if (s_.run.AbortPoint()) return false;
    s_.chosen[entry] = row;
    s_.search.Choose(row);
    if (KnownThrough(entry, row)) return true;
    // Where a symmetry maps the entries so far onto a set that begins lower, it maps
    // every covering that begins with them onto one that begins lower; none does,
    // or a lower row would have been taken.
    if (s_.symmetries.MapsBelow(s_.chosen.first(entry + 1))) return false;
    if (ImageThrough(entry)) return true;
    if (!s_.search.CanComplete(size_ - entry - 1)) return false;
    KnowCovering(entry, s_.search.Completion());
    return true;
}

bool EntryByEntry::KnownThrough(std::uint32_t entry, std::uint16_t row) {
    if (knownCount_ > 0 && s_.known[0] == row) {
        std::copy(s_.known.begin() + 1, s_.known.begin() + knownCount_--, s_.known.begin());
        return true;
    }
    if (entry == 0 && !s_.witness.empty()) {
        KnowCovering(entry, s_.witness.subspan(1));
        return true;
    }
    return false;
}

bool EntryByEntry::ImageThrough(std::uint32_t entry) {
    // The rows refused so far are in no covering through the entries: any covering through
    // them will do, a symmetric image of the last one found as well. Only the searches of
    // the first entries take long enough to be worth looking for one.
    const auto prefix = s_.chosen.first(entry + 1);
    if (entry == 0 || entry > kImageEntries ||
        !s_.symmetries.ImageHolding(s_.covering.first(coveringCount_), prefix, s_.image))
        return false;
    const auto image = s_.image.first(coveringCount_);
    const auto rest = std::remove_if(image.begin(), image.end(), [&](std::uint16_t r) {
        return std::find(prefix.begin(), prefix.end(), r) != prefix.end();
    });
    KnowCovering(entry, std::span(image.begin(), rest));
    return true;
}

Outcome EntryByEntry::Place(std::uint32_t entry) {
    const std::uint32_t left = size_ - entry - 1;
    Probe& probe = s_.probe;
    // A covering exists, so some row up to rows - left completes it.
    for (std::uint32_t x = s_.chosen[entry - 1] + 1u; x + left <= s_.system.fullSize; ++x) {
        const auto row = static_cast<std::uint16_t>(x);
        // An image of a row refused here, ruled out with it.
        if (s_.search.RuledOut(row)) continue;
        const bool knownRefusal = !probe.stop && probe.refused == entry && x < probe.taken;
        const bool placed = !knownRefusal && TryEntry(entry, row);
        if (!s_.search.Ready()) return Outcome::kNone;
        if (placed && probe.stop && probe.refused == entry && entry >= 2) {
            probe.taken = x;
            return Outcome::kOpen;
        }
        if (placed) return Outcome::kFound;
        if (!knownRefusal) s_.search.Unchoose(row);
        Refuse(entry, row);
    }
    return Outcome::kNone;
}

void EntryByEntry::Refuse(std::uint32_t entry, std::uint16_t row) {
    // A covering that held the entries so far and this row would, listed ascending, begin
    // with the entries below some row refused here or at an earlier entry, and that row: none
    // does, so the row is out of every completion from here on, and so is every row onto
    // which a symmetry of the entries maps it.
    s_.search.RuleOut(row);
    s_.search.RuleOutImagesForGood(row);
    Probe& probe = s_.probe;
    if (probe.stop && probe.refused == 0) probe.refused = entry;
    if (probe.stop && probe.refused == entry) probe.refusedRows[probe.refusedCount++] = row;
    // Every refusal holds for every covering of this size: the rows ruled out when it came
    // are in none that holds the entries so far. So no covering holds a pair of rows that
    // differ as row 1 and a row refused as the second entry do, nor three that differ as the
    // first two entries and a row refused as the third.
    if (entry == 1) s_.search.KeepApartLike(1, row);
    if (entry == 2 && s_.system.fullSize >= kMinRowsKeptOffThree)
        s_.search.KeepOffLike(1, s_.chosen[1], row);
}

}  // namespace

Outcome FindFirst(const SizeSearch& size) {
    return EntryByEntry(size).Find();
}

}  // namespace engine
