#include "StreetRegister.h"

#include "platform/db/RecordSet.h"

namespace registers {

bool sameName(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.toCaseFolded() == b.toCaseFolded();
}

int findStreet(db::Database& database, const QString& name)
{
    // The engine folds only ASCII letters, so names are compared here; the length narrows the
    // rows read.
    db::RecordSet rs(database, QStringLiteral("SELECT StradaID, Denumire FROM Strazi WHERE length(Denumire) = ?"),
                     {int(name.size())});
    for (; !rs.EOF(); rs.MoveNext()) {
        if (sameName(rs.value(QStringLiteral("Denumire")).toString(), name))
            return rs.value(QStringLiteral("StradaID")).toInt();
    }
    return 0;
}

NameCheck checkStreetName(db::Database& database, const QString& name, int renamedId)
{
    if (name.isEmpty())
        return NameCheck::Empty;
    const int found = findStreet(database, name);
    if (found == 0)
        return NameCheck::Ok;
    // An entry given its own name again, in any letter case, is no duplicate.
    if (renamedId != 0 && found == renamedId)
        return NameCheck::Ok;
    return NameCheck::Exists;
}

bool streetInUse(db::Database& database, const QString& name)
{
    db::RecordSet rs(database, QStringLiteral("SELECT Strada FROM Familii WHERE length(Strada) = ?"),
                     {int(name.size())});
    for (; !rs.EOF(); rs.MoveNext()) {
        if (sameName(rs.value(QStringLiteral("Strada")).toString(), name))
            return true;
    }
    return false;
}

}  // namespace registers
