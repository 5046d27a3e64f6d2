/*
 * Builds the ORDER BY of the wood-heating listing from the shown texts of the two lists. Each text
 * passes through the fixed chei table, so only known column names reach the SQL, and c.rowid
 * always closes the clause.
 */
#include "payments/heating/OrdonareLemne.h"

#include <array>

namespace payments::heating {
namespace {

struct Cheie {
    const char* intrare;
    const char* coloana;  // empty: a key that leaves the order as it is
};

// NrDispozitie has an empty column so the lists still offer it, but clauzaOrdonare adds nothing
// for it.
constexpr std::array<Cheie, 4> chei{{
    {"NrCerere", "c.NrCerere"},
    {"NrDispozitie", ""},
    {"Nume", "m.Nume"},
    {"Strada", "f.Strada"},
}};

const Cheie* gaseste(const QString& intrare)
{
    for (const Cheie& c : chei)
        if (intrare == QLatin1String(c.intrare))
            return &c;
    return nullptr;
}

// The order of entry, which every ordering ends with.
const QString OrdineIntrare = QStringLiteral("c.rowid");

}  // namespace

QStringList itemeOrdonare()
{
    QStringList iteme{OrdineaIntroducerii};
    for (const Cheie& c : chei)
        iteme << QLatin1String(c.intrare);
    return iteme;
}

QString clauzaOrdonare(const QString& lista1, const QString& lista2)
{
    QStringList coloane;
    const Cheie* prima = gaseste(lista1);
    if (prima) {
        if (*prima->coloana)
            coloane << QLatin1String(prima->coloana);
        const Cheie* adoua = gaseste(lista2);
        // Example: "Nume" in both lists gives " ORDER BY m.Nume, c.rowid", with the repeat
        // dropped. An unknown or empty first text gives " ORDER BY c.rowid".
        if (adoua && *adoua->coloana && !coloane.contains(QLatin1String(adoua->coloana)))
            coloane << QLatin1String(adoua->coloana);
    }
    coloane << OrdineIntrare;
    return QStringLiteral(" ORDER BY ") + coloane.join(QStringLiteral(", "));
}

}  // namespace payments::heating
