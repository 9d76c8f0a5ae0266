/*
 * Turns short digit strings into systems for tests and benchmarks, and generates such strings
 * either exhaustively or by seeded sampling. The samples are built into full systems so that their
 * real sizes can be checked.
 */
#include "reference/mixes.h"

#include <random>

namespace reference {

engine::SystemRecord MixSystemRecord(std::string_view mix, engine::ReductionMethod method) {
    static constexpr engine::MatchCoverage kTwoWay[] = {
        {'1', ' ', '2'}, {'1', '0', ' '}, {' ', '0', '2'}};
    engine::SystemRecord record;
    record.matchCount = static_cast<std::uint16_t>(mix.size());
    record.method = method;
    static constexpr engine::MatchCoverage kSingleWay[] = {
        {'1', ' ', ' '}, {' ', '0', ' '}, {' ', ' ', '2'}};
    // The position picks the covered columns: in "3322" the third match covers 0 and 2, the fourth
    // 1 and 2. Any digit other than 3 or 2 counts as single-way.
    for (std::size_t i = 0; i < mix.size(); ++i)
        record.grid[i] = mix[i] == '3'   ? engine::MatchCoverage{'1', '0', '2'}
                         : mix[i] == '2' ? kTwoWay[i % 3]
                                         : kSingleWay[i % 3];
    return record;
}

engine::FullSystem MixSystem(std::string_view mix) {
    return engine::BuildFullSystem(MixSystemRecord(mix));
}

std::vector<std::string> AllMixes(int maxLength) {
    std::vector<std::string> mixes;
    for (int length = 1; length <= maxLength; ++length)
        for (unsigned bits = 0; bits < (1u << length); ++bits) {
            std::string mix;
            for (int i = 0; i < length; ++i) mix += (bits >> i & 1) ? '3' : '2';
            mixes.push_back(mix);
        }
    return mixes;
}

std::vector<std::string> SampledMixes(std::uint32_t seed, int count, std::uint32_t minRows,
                                      std::uint32_t maxRows, std::uint16_t maxNeighbourhood) {
    std::mt19937 random(seed);
    std::vector<std::string> mixes;
    // Unsuitable mixes are drawn again, so bounds that no mix meets would loop forever. Duplicates
    // are kept.
    while (static_cast<int>(mixes.size()) < count) {
        std::string mix(1 + random() % 13, '1');
        // Repeated digits set the weights: 1, 2 and 4 in 7.
        for (char& match : mix) match = "1223333"[random() % 7];
        const engine::FullSystem system = MixSystem(mix);
        if (system.fullSize > minRows && system.fullSize <= maxRows &&
            system.neighbourhoodSize <= maxNeighbourhood)
            mixes.push_back(mix);
    }
    return mixes;
}

}  // namespace reference
