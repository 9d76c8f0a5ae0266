#include "engine/output/stake.h"

namespace engine {

std::string EuroWithUnit(Cents cents) {
    return EuroText(cents) + " EUR";
}

std::string RowsText(std::uint16_t rows) {
    return std::to_string(rows) + (rows == 1 ? " Reihe" : " Reihen");
}

std::string RowsAtStakeText(std::uint16_t rows, Cents stakePerRow) {
    return RowsText(rows) + " zu " + EuroWithUnit(stakePerRow);
}

std::string StakeText(std::uint16_t rows, Cents stakePerRow) {
    return RowsAtStakeText(rows, stakePerRow) + " = " + EuroWithUnit(SystemCost(rows, stakePerRow));
}

}  // namespace engine
