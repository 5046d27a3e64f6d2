// What the inquiry editor does without its widgets: its six code lists, the stored inquiry of an
// application, the checks before a save and the save itself. The form's controls are three
// arrays (txtCerere 0..18, cboCerere 0..5, dtpData 0); the fields below follow their indexes.
#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace documents {

inline constexpr int NumarTexteAncheta = 19;
inline constexpr int NumarListeAncheta = 6;

// The inquiry as the form holds it.
struct CampuriAncheta {
    std::array<QString, NumarTexteAncheta> txtCerere;
    QDate DataAncheta;                                  // dtpData(0)
    std::array<QVariant, NumarListeAncheta> cboCerere;  // codes; null when nothing is chosen
    std::array<QString, NumarListeAncheta> textListe;   // the texts the lists show
};

// The input limit of each text box.
int lungimeAncheta(int txtIndex);
// The boxes that take only digits, the point and Backspace.
bool esteNumarAncheta(int txtIndex);

// The DateGen category of list k (4 to 9) and its rows in display order: (DataID, Continut in
// lower case).
int tipListaAncheta(int k);
QList<std::pair<QVariant, QString>> listaAncheta(db::Database& baza, int k);

// The application's inquiry (its first row), or nothing when it has none. Numbers come as plain
// text that reads back to the same value; empty columns as empty text, null codes and an invalid
// date; a heating code of 0 as no choice.
std::optional<CampuriAncheta> LoadAncheta(db::Database& baza, int32_t CerereID);

struct EroareAncheta {
    bool lista;   // the field is cboCerere(index), otherwise txtCerere(index)
    int index;
    QString mesaj;
};
// The first failed check: the person who drew it up, the dwelling kind, the legal regime, the
// heating; nothing when the inquiry may be saved.
std::optional<EroareAncheta> VerificaAncheta(const CampuriAncheta& campuri);

// Writes the application's inquiry row, or adds one with the next AnchetaID, in one transaction:
// texts without surrounding blanks, numbers as the leading number of their box (0 when there is
// none), codes (0 for no choice), the date. Returns the row's AnchetaID. Throws db::DbException.
int SalveazaAncheta(db::Database& baza, int32_t CerereID, const CampuriAncheta& campuri);

}  // namespace documents
