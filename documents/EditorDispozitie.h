// What the decision editor does without its widgets: the three code lists, the decision shown
// for an application, the checks before a save and the save itself.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/RecordSet.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <utility>

namespace documents {

// The application as the editor reads it from the main window's record.
struct CerereDispozitie {
    int32_t CerereID = 0;
    QVariant FamilieID;
    db::Currency Cuantum;
    QVariant MembruID1;
};
// From the current row of a record set on Cereri.
CerereDispozitie cerereDinRecordSet(const db::RecordSet& recCereri);

// The editable fields of the form.
struct CampuriDispozitie {
    QString NrDisp;          // txtDispoz(0)
    QDate DataDisp;          // dtpDispozitie; invalid when it holds no date
    QDate DinData;           // dtpDispoz2
    QVariant Actiune;        // cboDispoz(0); null when the text matches no entry
    QVariant TipDomiciliu;   // cboDispoz(1)
    QString Motiv;           // txtDispoz(1)
    QVariant TipPlata;       // cboDispoz(2)
    QString LocPlata;        // txtDispoz(2)
    QString PerioadaPlata;   // txtDispoz(3)
};

// What the form shows when it opens.
struct AfisareDispozitie {
    bool noua = true;        // the application has no decision yet
    CampuriDispozitie campuri;
    db::Currency cuantum;    // the amount label, before " lei"
    QString beneficiar;      // "Nume Prenume"
    QString adresa;          // "Localitate, Strada, Nr"
};

// Limits of the text boxes.
inline constexpr int LungimeNrDisp = 8;
inline constexpr int LungimeMotiv = 255;
inline constexpr int LungimeLocPlata = 50;
inline constexpr int LungimePerioadaPlata = 5;

// The rows of a DateGen code set in display order: (DataID, Continut in lower case).
QList<std::pair<QVariant, QString>> listaDispozitie(db::Database& baza, int tip);

// The application's decision (UltimaDispozitie.h), or a new one: action 1, domicile wording 1,
// payment 3, both dates `azi`, the application's amount and titular.
AfisareDispozitie LoadDispozitie(db::Database& baza, const CerereDispozitie& cerere, const QDate& azi);

// The field that a failed check puts the focus on.
enum class CampDispozitie { NrDisp, DataDisp, DinData, Actiune, TipDomiciliu, TipPlata };
struct EroareDispozitie {
    CampDispozitie camp;
    QString mesaj;
};
// The first failed check, in the form's order; nothing when the decision may be saved.
std::optional<EroareDispozitie> VerificaDispozitie(const CampuriDispozitie& campuri);

// Writes the application's decision row (the one LoadDispozitie shows), or adds one with the next
// DispozitieID, in one transaction. The amount and the beneficiary come from the application. Returns the row's
// DispozitieID. Throws db::DbException.
int SalveazaDispozitie(db::Database& baza, const CerereDispozitie& cerere, const CampuriDispozitie& campuri);

}  // namespace documents
