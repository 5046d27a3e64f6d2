/*
 * Builds the field lists of the three annex templates from shared field constants and writes a
 * chosen list out as an empty dBASE table. CampuriSablon returns references to function-local
 * static lists, built once on the first call, so callers may keep them. ScrieSablon passes the
 * same list to the table writer with the Windows-1250 language driver.
 */
#include "health/SabloaneSanatate.h"

#include "platform/dbf/CreateTable.h"

namespace health {
namespace {

using dbf::Field;

const Field kLn{QStringLiteral("Ln"), 'N', 2, 0};
const Field kAn{QStringLiteral("An"), 'N', 4, 0};
const Field kCF{QStringLiteral("cF"), 'C', 13, 0};
const Field kNrep{QStringLiteral("nrep"), 'C', 50, 0};
const Field kPrep{QStringLiteral("prep"), 'C', 50, 0};

// Every amount field is numeric, 16 characters wide with four decimals, so all amounts of a
// template share one size.
Field suma(const char* nume)
{
    return Field{QString::fromLatin1(nume), 'N', 16, 4};  // Currency as stored
}

}  // namespace

const QList<dbf::Field>& CampuriSablon(Anexa anexa)
{
    static const QList<Field> a2a = {
        kLn, kAn, kCF,
        {QStringLiteral("CNP"), 'C', 13, 0},
        {QStringLiteral("Nume"), 'C', 50, 0},
        {QStringLiteral("Prenume"), 'C', 50, 0},
        {QStringLiteral("Cat"), 'C', 10, 0},
        {QStringLiteral("Ang"), 'D', 8, 0},
        suma("sdl"), suma("svl"),
        kNrep, kPrep,
    };
    static const QList<Field> a2b = {
        kLn, kAn, kCF,
        {QStringLiteral("CNP"), 'C', 13, 0},
        {QStringLiteral("cnpc"), 'C', 13, 0},
        {QStringLiteral("Numec"), 'C', 50, 0},
        {QStringLiteral("Prenumec"), 'C', 50, 0},
        {QStringLiteral("TipC"), 'C', 1, 0},
        kNrep, kPrep,
    };
    static const QList<Field> a2c = {
        kLn, kAn, kCF,
        {QStringLiteral("cas_asig"), 'C', 5, 0},
        suma("sdla"), suma("svta"), suma("sdl_asig"), suma("svt_asig"),
        kNrep, kPrep,
    };
    // A2c, and any value outside the enum, fall through to the 2c list, so the function returns a
    // list in every case.
    switch (anexa) {
    case Anexa::A2a: return a2a;
    case Anexa::A2b: return a2b;
    case Anexa::A2c: break;
    }
    return a2c;
}

void ScrieSablon(Anexa anexa, const QString& path)
{
    dbf::createTable(path, CampuriSablon(anexa), dbf::kLanguageDriverWindows1250, QDate(2008, 1, 1));
}

}  // namespace health
