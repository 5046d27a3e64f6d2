// The records of the application being edited: one member with its supporting documents. The
// application editor owns the process-wide list of them; the member-list routines below work on
// any such list. A list with no element is "not dimensioned".
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace core {

struct AdevMembru {
    int32_t AdevID = 0;          // always 0; written as such
    uint8_t TipAdeverinta = 0;   // document kind
    QString NrAdev;
    QDate DataAdeverinta;        // null when not given
    QDate DataDepunerii;
    QDate DataExpAdev;
};

struct Membru {
    int32_t MembruID = 0;        // 0 for a person not yet in Membrii
    QString Nume;
    QString Prenume;
    QString CNP;
    uint8_t RudenieID = 0;
    QString Rudenie;
    uint8_t TipAct = 0;
    QString SerieBI;
    QString NrBI;
    QString Eliberat;
    QDate DataElib;
    uint8_t CetatenieID = 0;
    QString TaraCetatenie;
    uint8_t ResedintaID = 0;
    QString LocResedinta;
    QString TaraResedinta;
    uint8_t StCivila = 0;
    uint8_t Studii = 0;
    uint8_t OcupatieID = 0;
    QString Ocupatie;
    bool LucreazaAfara = false;
    QString UScolara;
    QString Clasa;
    bool RealizeazaVenit = false;
    uint8_t DrAsSociala = 0;
    uint8_t Stare = 0;
    QString MotivStare;
    QDate DataStare;
    QString DataNast;            // the birth date as shown
    bool Lucrator = false;
    bool Scutit = false;
    std::vector<AdevMembru> MatAdev;
};

using ListaMembri = std::vector<Membru>;
using ListaAdeverinte = std::vector<AdevMembru>;

}  // namespace core
