#include "engine/output/stake.h"

namespace engine {

std::string StakeText(std::uint16_t rows, Cents stakePerRow, std::string_view currency) {
    const std::string unit = " " + std::string(currency);
    return std::to_string(rows) + (rows == 1 ? " Reihe zu " : " Reihen zu ") +
           EuroText(stakePerRow) + unit + " = " + EuroText(SystemCost(rows, stakePerRow)) + unit;
}

}  // namespace engine
