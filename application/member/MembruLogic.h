// What the member editor works out without its window: the birth date and age read from a CNP,
// the CNP already held by another member of the application, the stored person with a CNP and
// the notice that the person already belongs to an application.
#pragma once

#include "core/routines/Membru.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

namespace application {

// The most members an application holds: member indexes and the count are bytes.
inline constexpr int MaxMembri = 255;

struct DataNasterii {
    QString text;                // "12 Martie 1975", or "Luna incorecta", "Zi incorecta"
    std::optional<int> varsta;   // working year minus the birth year; none when the date is wrong
};

// From a 13-character code: the century from the first character (1/2 1900, 5/6 2000, else 0),
// year, month and day from the pairs that follow; the age from the working year alone.
DataNasterii AfisDataNasterii(const QString& cnp, int anSetat);

// Index of the first other member holding the CNP (trimmed), or -1. In modify mode (2) the
// member at `elemMat` does not count.
int GasesteDuplicat(const core::ListaMembri& membri, const QString& cnp, uint8_t mod, int elemMat);

// A stored person's identity data.
struct PersoanaBD {
    int MembruID = 0;
    QString Nume;
    QString Prenume;
    int TipAct = 0;              // 0 when missing
    QString SerieBI;
    QString NrBI;
    QString Eliberat;
    QDate DataElib;              // null when missing
};
// The first stored person with the CNP, if any.
std::optional<PersoanaBD> PersoanaDupaCNP(db::Database& baza, const QString& cnp);

// The notice that a person with this CNP belongs to an application: "CNP-ul acestei persoane
// exista in Baza de Date la " with the person's name and, when given, ", cererea nr: " and the
// application's number.
QString MesajCnpExistent(const QString& nume, const QString& prenume,
                         const std::optional<QString>& nrCerere = std::nullopt);

// The core check of the code with its messages, then, when the person belongs to an
// application, the notice "CNP-ul acestei persoane exista in Baza de Date la ..." (with the
// application's number when adding). In modify mode the person being modified (`membruAles`,
// the MembruID of the chosen CNP row) gives no notice. Returns whether nothing was reported.
bool VerificaCNPMembru(db::Database& baza, const QString& cnp, uint8_t mod, int membruAles);

}  // namespace application
