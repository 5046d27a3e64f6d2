// The archive of a wood-heating situation: a named row of Centralizatoare, and the applications
// of the situation marked with its identifier so that later situations and payrolls leave them
// out. Both are written in one transaction, or nothing is.
#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <vector>

class QObject;

namespace payments::heating {

inline constexpr int TipCentralizatorLemne = 1;
inline constexpr int MaxDenumireCentralizator = 30;

inline const QString MesajNimicDeArhivat = QStringLiteral("Nu exista nici o cerere pentru arhivare");
inline const QString IntrebareArhivare = QStringLiteral(
    "ATENTIE! Arhivarea se face dupa ce v-ati tiparit Centralizatorul si Statul de Plata. Dupa arhivare aceste "
    "cereri n-o sa mai apara in viitoarele Centralizatoare si State de Plata.\r\nSigur vreti sa ARHIVATI?");
inline const QString PromptDenumire =
    QStringLiteral("Scrieti denumirea sub care vreti sa apara Centralizatorul in Arhiva");
inline const QString TitluArhiva = QStringLiteral("Arhiva");
inline const QString MesajDenumireGoala = QStringLiteral("Introduceti o denumire!");
inline const QString MesajDenumireLunga =
    QStringLiteral("Denumirea centralizatorului trebuie sa fie de maxim 30 caractere");
inline const QString MesajArhivareReusita = QStringLiteral("Arhivare finalizata cu succes!");

// Adds the Centralizatoare row (largest identifier + 1, `denumire`, `data`, Tip 1) and marks
// with it those of `cereri` that no archive has marked yet. Returns the new identifier, or 0
// when none of them was left to mark (then nothing is written). Throws db::DbException, with
// nothing written.
int arhiveazaSituatie(db::Database& baza, const QString& denumire, const QDate& data,
                      const std::vector<int>& cereri);

// The archive command over the applications of the situation last built: asks, takes the name,
// archives and says how it went. True when the archive was written.
bool comandaArhivare(db::Database& baza, const std::vector<int>& cereri, QObject* parinte = nullptr);

}  // namespace payments::heating
