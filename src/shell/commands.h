/*
 * Numbers the commands from 101 to 114 without a gap, which lets IsProgramCommand recognize them
 * by the two ends of the run.
 */
#pragma once
// The program's command codes. Every one is always enabled.
#include <cstdint>

namespace shell {

inline constexpr std::uint16_t cmEingeben = 101;
inline constexpr std::uint16_t cmInfo = 102;
inline constexpr std::uint16_t cmHilfe = 103;
inline constexpr std::uint16_t cmEinstellungLaden = 104;
inline constexpr std::uint16_t cmEinstellungSpeichern = 105;
inline constexpr std::uint16_t cmAnzahlSpiele = 106;
inline constexpr std::uint16_t cmNullzeichen = 107;
inline constexpr std::uint16_t cmAendern = 108;
inline constexpr std::uint16_t cmAuswaehlen = 109;
inline constexpr std::uint16_t cmTipreihen = 110;
inline constexpr std::uint16_t cmGrundfenster = 111;
inline constexpr std::uint16_t cmDrucken = 112;
inline constexpr std::uint16_t cmGewinnermittlung = 113;
inline constexpr std::uint16_t cmAutospeichern = 114;

// Holds 101 and 114 but neither 100 nor 115. A code added beyond the last has to become the upper
// bound here.
constexpr bool IsProgramCommand(std::uint16_t command) {
    return command >= cmEingeben && command <= cmAutospeichern;
}

}  // namespace shell
