// The writes of an application's save: the new lookup names, the family, the application, its
// members with their persons and supporting documents, its incomes and its dwelling. They run
// in one transaction: on any failure nothing of the application changes in the database.
#pragma once

#include "application/ApplicationState.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>

namespace application {

// What the save reads from the editor's controls, as the controls hold it.
struct DateFormular {
    QString NrDosar;          // txtCerere(0)
    QString NrCerere;         // txtCerere(1)
    QDate DataCerere;         // dtpData(0)
    QString Strada;           // text of cboCerere(0)
    QString Nr, Bloc, Sc, Ap; // txtCerere(2), (19), (3), (4)
    QString Localitate;       // txtCerere(5)
    QString Judet;            // txtCerere(6)
    QString Telefon, Mobil;   // txtCerere(7), (8)
    int ReprLegal = 0;        // code of cboCerere(1), 0 when none chosen
    int ModPlata = 0;         // code of cboCerere(2)
    int Stare = 0;            // code of cboCerere(4)
    QString MotivStare;       // text of cboCerere(5)
    QDate DataStare;          // dtpData(1)
    QString NumeTitularCont, Cont, Banca;  // txtCerere(9), (10), (11)
    QString VenitTotal;       // txtCerere(12)
    QString VenitpeMembru;    // txtCerere(13)
    QString NrLucratori;      // txtCerere(16)
    QString DePlata;          // txtCerere(17)
    QString NrOreLucrate;     // txtCerere(18)
    QString NrOreTeoretic;    // caption of lblNrOre
};

// The working values of the aid computation run by the save.
struct CifreAjutor {
    db::Currency Cuantum;     // the aid with the increase, whole lei
    db::Currency VenitMinim;
    db::Currency Plata;
    uint8_t Salar = 0;
};

struct CheiCerere {
    int CerereID = 0;
    int FamilieID = 0;
    // The stored application's fingerprint when the editor opened it (AmprentaCerere); when
    // given, a save that finds the application changed or deleted since then writes nothing.
    QByteArray Amprenta;
};

// Writes the application. `mod` 1 adds it with a new identifier (FamilieID = CerereID); 2
// rewrites the stored application `existente`. Returns the keys of the saved application.
// Throws db::DbException on any failure, after rolling back everything it wrote; with number
// JetError::WriteConflict when another workstation changed or deleted the application since
// `existente.Amprenta` was taken. A member whose CNP a stored person has, of this application
// or of another, is written into that person's row, which keeps its other links.
CheiCerere ScrieCerere(db::Database& baza, int mod, CheiCerere existente, const DateFormular& formular,
                       const CerereEditata& cerere, const CifreAjutor& cifre);

}  // namespace application
