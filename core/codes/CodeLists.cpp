#include "core/codes/CodeLists.h"

#include "platform/db/Query.h"

namespace core::codes {

QList<CodDateGen> ListaDateGen(db::Database& baza, int tip)
{
    QList<CodDateGen> lista;
    db::Query::forEach(baza, QStringLiteral("SELECT DataID, Continut FROM DateGen WHERE Tip = ? ORDER BY Ordine"),
                       {tip}, [&lista](const db::Query& q) { lista.append({int(q.integer(0)), q.text(1)}); });
    return lista;
}

QString TextDateGen(db::Database& baza, int tip, int cod)
{
    const QVariant v =
        baza.scalar(QStringLiteral("SELECT Continut FROM DateGen WHERE Tip = ? AND DataID = ?"), {tip, cod});
    return v.isNull() ? QString() : v.toString();
}

QList<std::pair<QVariant, QString>> RanduriCombo(db::Database& baza, int tip, bool litereMici)
{
    QList<std::pair<QVariant, QString>> randuri;
    for (const CodDateGen& c : ListaDateGen(baza, tip))
        randuri.append({c.cod, litereMici ? c.text.toLower() : c.text});
    return randuri;
}

}  // namespace core::codes
