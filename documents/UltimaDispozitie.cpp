#include "UltimaDispozitie.h"

#include "platform/db/Query.h"

namespace documents {

QString ConditieUltimaDispozitie()
{
    // Dates are ISO text, so the text order is the date order; a row without DinData comes
    // after every dated one.
    return QStringLiteral("DispozitieID = (SELECT Ultima.DispozitieID FROM Dispozitii AS Ultima "
                          "WHERE Ultima.CerereID = ? ORDER BY Ultima.DinData DESC, Ultima.DispozitieID DESC LIMIT 1)");
}

std::optional<int> UltimaDispozitie(db::Database& baza, int32_t CerereID, QVariant* actiune)
{
    db::Query q(baza, QStringLiteral("SELECT DispozitieID, Actiune FROM Dispozitii WHERE ") + ConditieUltimaDispozitie());
    q.exec({CerereID});
    if (!q.next())
        return std::nullopt;
    if (actiune)
        *actiune = q.value(1);
    return int(q.integer(0));
}

}  // namespace documents
