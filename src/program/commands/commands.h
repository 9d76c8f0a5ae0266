#pragma once
// The program's command codes. Every one is always enabled.
#include <cstdint>

namespace program::cm {

inline constexpr std::uint16_t kEingeben = 101;
inline constexpr std::uint16_t kInfo = 102;
inline constexpr std::uint16_t kHilfe = 103;
inline constexpr std::uint16_t kEinstellungLaden = 104;
inline constexpr std::uint16_t kEinstellungSpeichern = 105;
inline constexpr std::uint16_t kAnzahlSpiele = 106;
inline constexpr std::uint16_t kNullzeichen = 107;
inline constexpr std::uint16_t kAendern = 108;
inline constexpr std::uint16_t kAuswaehlen = 109;
inline constexpr std::uint16_t kTipreihen = 110;
inline constexpr std::uint16_t kGrundfenster = 111;
inline constexpr std::uint16_t kDrucken = 112;
inline constexpr std::uint16_t kGewinnermittlung = 113;
inline constexpr std::uint16_t kAutospeichern = 114;
inline constexpr std::uint16_t kGarantie = 115;
inline constexpr std::uint16_t kVerbessern = 116;
inline constexpr std::uint16_t kExportieren = 117;
inline constexpr std::uint16_t kEinsatz = 118;

constexpr bool IsProgramCommand(std::uint16_t command) {
    return command >= kEingeben && command <= kEinsatz;
}

}  // namespace program::cm
