// What the three health-insurance annexes share, without widgets: the names of their files, the
// tax-code checks, the selections of applications and dependants (one query each, used by the
// file and by the grid alike, so both list the same rows in the same order), the month's
// contribution and the legal representative.
#pragma once

#include "payments/DatePrimarie.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <optional>

namespace health {

enum class Anexa { A2a, A2b, A2c };

// "anexa2a.dbf", "anexa2b.dbf", "anexa2c.dbf" in the database folder.
QString NumeSablon(Anexa anexa);
// The working copy at the root folder, shared by the three annexes.
inline const QString NumeCopieLucru = QStringLiteral("bdtempl.dbf");
// "1A_" (or 1B_, 1C_), the month in two digits, the last two digits of the year, "_", the tax
// code, ".dbf": 1A_0309_4567890.dbf.
QString NumeFisierAnexa(Anexa anexa, int luna, int an, const QString& codFiscal);

// The tax code is taken when the number it begins with is not 0 ("123abc" passes).
bool CodFiscalNenul(const QString& codFiscal);
// It goes into the annex's file name as typed, blanks included: refused only when it could lead
// the name into another folder (a slash or a backslash, "..") or holds a control character.
bool CodFiscalPentruNume(const QString& codFiscal);
inline const QString MesajCodFiscalNume =
    QStringLiteral("Codul fiscal nu poate contine \"/\", \"\\\", \"..\" sau caractere de control!");

inline const QString MesajFaraProcent =
    QStringLiteral("Adaugati Procentul pentru Sanatate pentru luna si anul setat!");

// The health-contribution percentage of the working month (the first StatePlata row of that
// month and year); nothing when there is none.
std::optional<double> ProcentSanatate(db::Database& baza, int luna, int an);

// DePlata times the percentage as an amount (four decimals), divided by 100; kept with its
// decimals when `zecimale` is 1, otherwise rounded half up to a whole number. A product past the
// range of an amount throws core::SumaPreaMare.
db::Currency Contributie(db::Currency dePlata, double procent, int zecimale);

// The town hall's data the annexes need: payments' DatePrimarie and the two codes.
struct Primarie {
    payments::DatePrimarie date;
    QString CodFiscal, CodJudet;
};
Primarie CitestePrimaria(db::Database& baza);

// The representative's whole name as stored: the mayor (1), the social worker (2), nobody else.
QString NumeReprezentant(const Primarie& p, int reprLegal);
// The grid's line: "Primar, " or "As Social, " and the name; empty for any other setting or
// without a town-hall row.
QString LinieReprezentant(const Primarie& p, int reprLegal);
// The file's nrep and prep: the name split at its first blank; both empty for a name without one.
void SplitReprezentant(const QString& nume, QString& nrep, QString& prep);

// ---- Selections ----------------------------------------------------------------------------

// Annex 2a: applications with their family and titular, not stopped (Stare 4), with a Cuantum
// other than 0, filed before day 1 of the working month (the parameter). Columns: NrCerere,
// CNP, Nume, Prenume, DataCerere, DePlata. `ordine` is a clause of payments::ClauzaOrdonare.
QString SelectieAnexa2a(const QString& ordine = {});
// Annex 2b: members of approved applications (Stare 2) who are partners (RudenieID 2) or, with
// the parents setting, parents (5); the two parameters are the relations taken. Columns:
// NrCerere, the member's CNP, Nume, Prenume, RudenieID, the titular's CNP, Nume, Prenume (empty
// when the titular has no person row).
QString SelectieAnexa2b();
// Annex 2c: the DePlata of every approved application.
QString SelectieAnexa2c();

QDate ZiuaIntaiALunii(int luna, int an);
// The relations annex 2b takes: {2, 2} or, with parents, {2, 5}.
QVariantList RudeniiAnexa2b(int sanatParinti);

}  // namespace health
