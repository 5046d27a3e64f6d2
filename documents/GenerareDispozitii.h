// The bulk generation of decision rows: one grant decision for every application of a kind, in
// application-number order, numbered from a start number, all with one decision date and one
// start month. An application that already has a decision for that month gets none, so a second
// run never duplicates a decision. The rows are written in one transaction.
#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace documents {

// The inputs of the right panel of the decision-print choice, as the clerk left them.
struct ParametriGenerare {
    QVariant tipCerere;   // cboTipCerere: 1 or 2; null when nothing of the list is chosen
    QString start;        // txtDispoz(0): the first decision number
    QDate dataDisp;       // dtpData(0): the decision date; invalid when it holds no date
    QVariant luna;        // cboDispoz(1): 1 to 12; null when nothing of the list is chosen
    QString an;           // txtDispoz(1): the year, four digits
};

// The inputs once checked.
struct DateGenerare {
    int tipCerere = 0;
    int32_t start = 0;
    QDate dataDisp;
    int luna = 0;
    int an = 0;
};

// The largest first decision number (as many digits as the decision editor's number box takes).
inline constexpr int32_t NrDispMaxim = 99999999;

enum class CampGenerare { TipCerere, Start, DataDisp, Luna, An };
struct EroareGenerare {
    CampGenerare camp;
    QString mesaj;
};
// The first input that is missing or wrong, in the order of the panel; nothing when all hold.
std::optional<EroareGenerare> VerificaGenerare(const ParametriGenerare& p, DateGenerare* date = nullptr);

struct RezultatGenerare {
    int generate = 0;         // rows added
    int sarite = 0;           // applications of the kind that already had a decision for the month
    qint64 primaCerere = 0;   // NrCerere of the first and the last application that got a row
    qint64 ultimaCerere = 0;
};

// Adds the rows in one transaction: DispozitieID the largest + 1 taken inside it, the application's
// CerereID and Cuantum, NrDisp running from the start number, DataDisp, DinData the first day of
// the month, Actiune 1 (acordare), An and Luna. Every other column stays empty. Throws
// db::DbException, and then nothing has been written.
RezultatGenerare GenereazaDispozitii(db::Database& baza, const DateGenerare& date);

// The two messages of the end of a run, and a third when applications were left out.
QString mesajNumereGenerate(const DateGenerare& date, const RezultatGenerare& rezultat);
QString mesajCereriGenerate(const RezultatGenerare& rezultat);
QString mesajCereriSarite(const RezultatGenerare& rezultat);

// The button "Genereaza": checks the inputs, asks for confirmation, generates and reports. Returns
// the input to put the focus on after a failed check.
std::optional<CampGenerare> GenerareDispozitii(const ParametriGenerare& p);

}  // namespace documents
