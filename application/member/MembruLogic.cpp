/*
 * Works out, without a window, what the member editor shows and checks for a CNP: the birth date
 * and age text, a duplicate among the application's members, the stored person with that CNP, and
 * whether the CNP already belongs to an application. Each database function runs one parameterised
 * query and reads only the first row it returns. textSau turns null columns into empty strings.
 */
#include "MembruLogic.h"

#include "core/cnp/Cnp.h"
#include "core/routines/Functii.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Prompts.h"

namespace application {

namespace {

// The number written by the leading digits of a pair of characters; 0 when it starts with none.
int numarPereche(const QString& pereche)
{
    // Example: "07" gives 7, "4x" gives 4 and "x4" gives 0.
    int n = 0;
    for (QChar c : pereche) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

QString textSau(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

DataNasterii AfisDataNasterii(const QString& cnp, int anSetat)
{
    // Any first character other than 1, 2, 5 or 6 leaves the century at 0, so the year is just the
    // two digits. For example, '5' with "03" gives 2003, while '7' with "03" gives 3.
    int secol = 0;
    const QChar prima = cnp.isEmpty() ? QChar() : cnp[0];
    if (prima == u'1' || prima == u'2')
        secol = 1900;
    else if (prima == u'5' || prima == u'6')
        secol = 2000;
    const int an = secol + numarPereche(cnp.mid(1, 2));
    const int luna = numarPereche(cnp.mid(3, 2));
    // A month outside 1 to 12 stops here, before it would index the month names, and no age is
    // given.
    if (luna < 1 || luna > 12)
        return {QStringLiteral("Luna incorecta"), std::nullopt};
    const int zi = numarPereche(cnp.mid(5, 2));
    // Only a day above 31 is refused here.
    if (zi > 31)
        return {QStringLiteral("Zi incorecta"), std::nullopt};
    // The month names are filled on first use; an empty first name shows they have not been filled
    // yet.
    if (core::NumeLuni()[0].isEmpty())
        core::InitLuni();
    // The age is the working year minus the birth year alone; month and day play no part in it.
    return {QString::number(zi) + u' ' + core::NumeLuni()[luna - 1] + u' ' + QString::number(an), anSetat - an};
}

int GasesteDuplicat(const core::ListaMembri& membri, const QString& cnp, uint8_t mod, int elemMat)
{
    // Only the searched CNP is trimmed; the stored CNPs are compared exactly as they are.
    const QString cautat = core::Trim(cnp);
    for (int i = 0; i < int(membri.size()); ++i) {
        if (membri[i].CNP != cautat)
            continue;
        // In modify mode the member being edited would match itself, so its own index is skipped.
        // In add mode every match counts.
        if (mod == 2 && i == elemMat)
            continue;
        return i;
    }
    return -1;
}

std::optional<PersoanaBD> PersoanaDupaCNP(db::Database& baza, const QString& cnp)
{
    // All columns are read for the trimmed CNP, but only the first row found is used, and no order
    // is asked for.
    db::RecordSet rs(baza, QStringLiteral("SELECT * FROM Membrii WHERE CNP = ?"), {core::Trim(cnp)});
    if (rs.EOF())
        return std::nullopt;
    PersoanaBD p;
    // toInt gives 0 for a null MembruID or TipAct, and toDate gives a null date for a missing
    // DataElib.
    p.MembruID = rs.value(QStringLiteral("MembruID")).toInt();
    p.Nume = textSau(rs.value(QStringLiteral("Nume")));
    p.Prenume = textSau(rs.value(QStringLiteral("Prenume")));
    p.TipAct = rs.value(QStringLiteral("TipAct")).toInt();
    p.SerieBI = textSau(rs.value(QStringLiteral("SerieBI")));
    p.NrBI = textSau(rs.value(QStringLiteral("NrBI")));
    p.Eliberat = textSau(rs.value(QStringLiteral("Eliberat")));
    p.DataElib = rs.value(QStringLiteral("DataElib")).toDate();
    return p;
}

QString MesajCnpExistent(const QString& nume, const QString& prenume, const std::optional<QString>& nrCerere)
{
    QString mesaj = QStringLiteral("CNP-ul acestei persoane exista in Baza de Date la ") + nume + u' ' + prenume;
    // The number is added only when one is passed, which VerificaCNPMembru does only outside
    // modify mode.
    if (nrCerere)
        mesaj += QStringLiteral(", cererea nr: ") + *nrCerere;
    return mesaj;
}

bool VerificaCNPMembru(db::Database& baza, const QString& cnp, uint8_t mod, int membruAles)
{
    const QString cod = core::Trim(cnp);
    // A code failing core::VerificaCNP ends the check with false before any query is run.
    if (!core::VerificaCNP(cod, true))
        return false;
    // The joins find the person only through an application that lists them. A stored member who
    // is in no application gives no row and passes.
    db::RecordSet rs(baza,
                     QStringLiteral("SELECT Cereri.NrCerere, Membrii.MembruID, Membrii.Nume, Membrii.Prenume "
                                    "FROM (Cereri INNER JOIN CereriMembrii ON Cereri.CerereID = CereriMembrii.CerereID) "
                                    "INNER JOIN Membrii ON CereriMembrii.MembruID = Membrii.MembruID "
                                    "WHERE Membrii.CNP = ?"),
                     {cod});
    if (rs.EOF())
        return true;
    const QString nume = textSau(rs.value(QStringLiteral("Nume")));
    const QString prenume = textSau(rs.value(QStringLiteral("Prenume")));
    // In modify mode the first row found is compared with membruAles. A match means the CNP is the
    // edited member's own, so there is nothing to tell.
    if (mod == 2) {
        if (rs.value(QStringLiteral("MembruID")).toInt() == membruAles)
            return true;
        ui::message(MesajCnpExistent(nume, prenume));
        return false;
    }
    // Outside modify mode any match is told, with the number of the application that holds the
    // person.
    ui::message(MesajCnpExistent(nume, prenume, textSau(rs.value(QStringLiteral("NrCerere")))));
    return false;
}

}  // namespace application
