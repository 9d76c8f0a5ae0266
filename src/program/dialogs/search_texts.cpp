#include "program/dialogs/search_texts.h"

#include <cstdio>

namespace program {

SearchTexts DescribeSearch(const engine::SearchState& state) {
    SearchTexts texts;
    if (state.boundOnly) {
        texts.size = "Beste    : " + std::to_string(state.best) + " Reihen";
        texts.bound = "Schranke : " + std::to_string(state.firstSize) + " Reihen";
    } else {
        texts.size = "Versuch  : " + std::to_string(state.size) + " Reihen";
        if (state.best > 0) texts.best = "Beste    : " + std::to_string(state.best) + " Reihen";
        if (state.size > state.firstSize) {
            texts.bound = "Zu klein : " + std::to_string(state.firstSize);
            if (state.size - 1 > state.firstSize)
                texts.bound += " - " + std::to_string(state.size - 1);
        }
    }
    const long long seconds = state.elapsed.count();
    char time[64];
    std::snprintf(time, sizeof time, "Laufzeit : %lld:%02lld:%02lld", seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    texts.elapsed = time;
    return texts;
}

}  // namespace program
