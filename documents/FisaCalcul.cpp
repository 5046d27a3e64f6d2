/*
 * Fills the calculation sheet. valoriFisaCalcul reads the application and its titular and pairs
 * each ##...## placeholder with its text; FillFisaCalcul applies that table to the template body
 * in place. oreFisa derives the hours figure from the amount with integer arithmetic on Currency's
 * raw units, rounding half to even. A missing application leaves every column null and a missing
 * titular leaves the name fields empty; neither raises an error.
 */
#include "FisaCalcul.h"

#include "core/routines/Azi.h"
#include "core/startup/Globals.h"
#include "documents/TextDocument.h"
#include "platform/db/Query.h"

namespace documents {

qint64 oreFisa(db::Currency cuantum, qint64 nrLucratori)
{
    // A zero or negative worker count gives 0; any positive count gives the same result, since the
    // count does not enter the formula.
    if (nrLucratori <= 0)
        return 0;
    // In ten-thousandths: hours = raw * 170 / (670 * 10000), the remainder decides the rounding.
    const qint64 numarator = cuantum.raw() * 170;
    const qint64 numitor = qint64(670) * db::Currency::Scale;
    // The rounding works on the magnitude and then restores the sign, so -25.5 rounds like 25.5,
    // to -26.
    const bool negativ = numarator < 0;
    const qint64 n = negativ ? -numarator : numarator;
    // Worked: a raw amount of 1000000 (100 at Scale 10000) gives 170000000 / 6700000 = 25,
    // remainder 2500000; twice that is 5000000, below 6700000, so the result is 25.
    qint64 cat = n / numitor;
    const qint64 rest2 = (n % numitor) * 2;
    // An exact half goes to the even neighbour: 24.5 stays 24, 25.5 becomes 26.
    if (rest2 > numitor || (rest2 == numitor && cat % 2 == 1))
        ++cat;
    return negativ ? -cat : cat;
}

TabelInlocuiri valoriFisaCalcul(db::Database& baza, int32_t CerereID, const QDate& dataFisa)
{
    db::Query cerere(baza, QStringLiteral("SELECT NrCerere, DataCerere, NrMembrii, VenitTotal, VenitMinim, Plata, "
                                          "Cuantum, NrLucratori, MembruID1 FROM Cereri WHERE CerereID = ?"));
    cerere.exec({CerereID});
    // Sized to nine, so the reads below stay in range even when no row is found; the columns are
    // then null.
    QVariantList c(9);
    if (cerere.next())
        for (int i = 0; i < 9; ++i)
            c[i] = cerere.value(i);
    const db::Currency cuantum = db::Currency::fromVariant(c[6]);
    const db::Currency plata = db::Currency::fromVariant(c[5]);

    QString nume, prenume, cnp;
    db::Query titular(baza, QStringLiteral("SELECT Nume, Prenume, CNP FROM Membrii WHERE MembruID = ?"));
    // c[8] is MembruID1; a null id finds no member and leaves the three texts empty.
    titular.exec({c[8]});
    if (titular.next()) {
        nume = titular.text(0);
        prenume = titular.text(1);
        cnp = titular.text(2);
    }
    // The total income fills both ##venit3## and ##venitt##, while ##venit1## and ##venit2## are
    // fixed at 0.
    const QString venitTotal = textNumarColoana(c[3]);
    return {
        {QStringLiteral("##n##"), textNumarColoana(c[0])},
        {QStringLiteral("##datac##"), textData(c[1].toDate())},
        {QStringLiteral("##nrmembrii##"), textNumarColoana(c[2])},
        {QStringLiteral("##venit1##"), QStringLiteral("0")},
        {QStringLiteral("##venit2##"), QStringLiteral("0")},
        {QStringLiteral("##venit3##"), venitTotal},
        {QStringLiteral("##venitt##"), venitTotal},
        {QStringLiteral("##vmg##"), textNumarColoana(c[4])},
        {QStringLiteral("##dif##"), textNumarColoana(c[5])},
        {QStringLiteral("##cuant##"), textNumarColoana(c[6])},
        {QStringLiteral("##maj##"), textNumar(cuantum - plata)},
        {QStringLiteral("##ore##"), textNumar(oreFisa(cuantum, c[7].toLongLong()))},
        {QStringLiteral("##data##"), textData(dataFisa.isValid() ? dataFisa : core::azi())},
        {QStringLiteral("##nume##"), nume},
        {QStringLiteral("##prenume##"), prenume},
        {QStringLiteral("##cnp##"), cnp},
    };
}

bool FillFisaCalcul(int32_t CerereID, QByteArray& corp, const QDate& dataFisa)
{
    // The template body is overwritten with its filled text.
    corp = inlocuieste(corp, valoriFisaCalcul(core::BazaDate(), CerereID, dataFisa));
    return true;
}

}  // namespace documents
