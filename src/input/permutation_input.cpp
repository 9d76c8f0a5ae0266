#include "input/permutation_input.h"

#include "input/whole_number.h"

namespace input {
namespace {

// Is itself no number, so a mark left standing is refused again at the next Ok.
constexpr const char* kMark = "-";
constexpr const char* kAnyNumber = "-1";

// Whether rows with these counts can exist at all, negative counts counting as free.
bool CountsFit(const program::EditedSystem& system) {
    const int matches = system.multiWayCount;
    int fixed = 0;
    int free = 0;
    int freeOutcome = 0;
    for (int i = 0; i < 3; ++i) {
        if (system.permutationCounts[i] < 0) {
            ++free;
            freeOutcome = i;
        } else {
            fixed += system.permutationCounts[i];
        }
    }
    // Three free counts would demand nothing and are refused. With 5 multi-way matches, 2 home
    // wins and 1 draw, the free away wins must be possible in at least 2 matches.
    if (free == 3 || fixed > matches) return false;
    if (free == 0) return fixed == matches;
    if (free == 1) return system.multiWayOutcomeCounts[freeOutcome] >= matches - fixed;
    return true;
}

}  // namespace

bool ValidatePermutationInput(program::EditedSystem& system, PermutationTexts& texts) {
    const PermutationTexts typed = texts;
    for (std::string& text : texts)
        if (text.empty() || text == " " || text == "  ") text = kAnyNumber;
    bool valid = true;
    for (int i = 0; i < 3; ++i) {
        std::optional<std::int32_t> number = ReadWholeNumber(texts[i]);
        // Any typed negative is stored as it is, and CountsFit takes it as free.
        system.permutationCounts[i] = static_cast<std::int16_t>(number.value_or(0));
        if (!number || *number > system.multiWayOutcomeCounts[i]) {
            texts[i] = kMark;
            valid = false;
        }
    }
    if (valid) valid = CountsFit(system);
    // Brings back the typed text, so that an empty field does not come back showing "-1".
    if (!valid)
        for (int i = 0; i < 3; ++i)
            if (texts[i] != kMark) texts[i] = typed[i];
    return valid;
}

bool PermutationCountsFit(const program::EditedSystem& system) {
    for (int i = 0; i < 3; ++i)
        if (system.permutationCounts[i] > system.multiWayOutcomeCounts[i]) return false;
    return CountsFit(system);
}

}  // namespace input
