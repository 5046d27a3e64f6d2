// The application being edited: its members with their supporting documents, the amount of
// every income code, the eight dwelling entries, the housing codes and the goods flags. One
// object, owned by the application editor and handed to the dialogs that it opens; it is
// emptied when the editor closes.
#pragma once

#include "core/routines/Membru.h"
#include "platform/db/Currency.h"

#include <QString>
#include <array>
#include <cstdint>

namespace application {

using core::AdevMembru;
using core::Membru;

// One dwelling entry; the kind is the entry's position + 1 (Locuinte.Cod 1 to 8).
struct Locuinta {
    bool Bifat = false;
    uint8_t NrCamere = 0;   // kinds 1 to 6 only
    float Suprafata = 0;    // square metres, kinds 1 to 6 only
    bool operator==(const Locuinta&) const = default;
};

inline constexpr int NrCoduriVenit = 80;
inline constexpr int NrTipuriLocuinta = 8;

struct CerereEditata {
    core::ListaMembri MatMembrii;                          // list order = member list order
    std::array<db::Currency, NrCoduriVenit> MatVenituri{};  // index i = income code i + 1
    std::array<Locuinta, NrTipuriLocuinta> MatLocuinte{};   // index i = dwelling kind i + 1
    uint8_t CodGospodarire = 0;
    uint8_t CodGospodLoc = 0;
    uint8_t CodRegimJuridLoc = 0;
    uint8_t CodTipIncalzire = 0;
    uint8_t CodTipLocuinta = 0;
    QString SirBife;                                       // one "1"/"0" per goods row, or empty

    // Back to the empty form the editor starts from and leaves behind.
    void Goleste();
    bool esteGoala() const;
};

}  // namespace application
