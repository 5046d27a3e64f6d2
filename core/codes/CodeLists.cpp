/*
 * Reads the code sets of the DateGen table, each picked by its Tip, through parameterised queries.
 * The list queries return rows sorted by Ordine and then by DataID, and the single lookups match
 * on both Tip and DataID. RanduriCombo is built on ListaDateGen, and TexteDateGen reuses the same
 * sorted query.
 */
#include "core/codes/CodeLists.h"

#include "platform/db/Query.h"

namespace core::codes {

QList<CodDateGen> ListaDateGen(db::Database& baza, int tip)
{
    QList<CodDateGen> lista;
    // Sorting by DataID after Ordine puts rows that share an Ordine in a fixed order, so the
    // display order does not change between calls.
    db::Query::forEach(baza, QStringLiteral("SELECT DataID, Continut FROM DateGen WHERE Tip = ? ORDER BY Ordine, DataID"),
                       {tip}, [&lista](const db::Query& q) { lista.append({int(q.integer(0)), q.text(1)}); });
    return lista;
}

QString TextDateGen(db::Database& baza, int tip, int cod)
{
    const QVariant v =
        baza.scalar(QStringLiteral("SELECT Continut FROM DateGen WHERE Tip = ? AND DataID = ?"), {tip, cod});
    // A null result is turned into an empty text here, so this routine cannot tell a missing code
    // from an empty text; TextDateGenGasit makes that distinction.
    return v.isNull() ? QString() : v.toString();
}

std::optional<QString> TextDateGenGasit(db::Database& baza, int tip, int cod)
{
    db::Query q(baza, QStringLiteral("SELECT Continut FROM DateGen WHERE Tip = ? AND DataID = ?"));
    q.exec({tip, cod});
    // Only a missing row gives nothing; a row that is found returns its text, even when that text
    // is empty.
    if (!q.next())
        return std::nullopt;
    return q.text(0);
}

QHash<int, QString> TexteDateGen(db::Database& baza, int tip, bool litereMici)
{
    QHash<int, QString> texte;
    db::Query::forEach(baza, QStringLiteral("SELECT DataID, Continut FROM DateGen WHERE Tip = ? ORDER BY Ordine, DataID"),
                       {tip}, [&](const db::Query& q) {
                           const int cod = int(q.integer(0));
                           // Rows with a null code are skipped. Because rows arrive in display
                           // order, contains() keeps the first row for each code: with two rows
                           // for code 3 at Ordine 1 and 5, the text at Ordine 1 is kept.
                           if (!q.isNull(0) && !texte.contains(cod))
                               texte.insert(cod, litereMici ? q.text(1).toLower() : q.text(1));
                       });
    return texte;
}

QList<std::pair<QVariant, QString>> RanduriCombo(db::Database& baza, int tip, bool litereMici)
{
    QList<std::pair<QVariant, QString>> randuri;
    // The code is stored as a QVariant so a combo can keep it as the item's data next to the shown
    // text.
    for (const CodDateGen& c : ListaDateGen(baza, tip))
        randuri.append({c.cod, litereMici ? c.text.toLower() : c.text});
    return randuri;
}

}  // namespace core::codes
