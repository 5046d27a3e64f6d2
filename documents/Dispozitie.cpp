/*
 * Builds the replacement table for a decision document from one application. It draws on the
 * application's row in Cereri, the holder in Membrii, the family address in Familii, the latest
 * decision in Dispozitii and the town hall's details. UmplereDispozitie prepares the four queries
 * and reads the town hall row and code texts once, so one object can fill many applications in
 * turn. valoriDispozitie and FillDispozitie build a fresh object for a single application.
 */
#include "Dispozitie.h"

#include "core/cnp/Cnp.h"
#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "core/routines/Azi.h"
#include "core/startup/Globals.h"
#include "core/townhall/DatePrimarie.h"
#include "documents/TextDocument.h"
#include "documents/UltimaDispozitie.h"
#include "platform/db/Query.h"

#include <QHash>

namespace documents {

QString AdresaDispozitie(const QVariant& localitate, const QVariant& strada, const QVariant& nr,
                         const QVariant& sc, const QVariant& ap)
{
    // Each part after the locality is added, with its prefix, only when its text is not empty.
    // Locality "A", street "B", number "5", stair null and flat "" give "A, " + PrefixStrada + "
    // B, nr. 5".
    QString adresa = textColoana(localitate);
    const auto adauga = [&adresa](const QVariant& parte, const QString& inainte) {
        const QString text = textColoana(parte);
        if (!text.isEmpty())
            adresa += inainte + text;
    };
    adauga(strada, QStringLiteral(", ") + QLatin1String(PrefixStrada) + u' ');
    adauga(nr, QStringLiteral(", nr. "));
    adauga(sc, QStringLiteral(", sc. "));
    adauga(ap, QStringLiteral(", ap. "));
    return adresa;
}

struct UmplereDispozitie::Impl {
    explicit Impl(db::Database& baza)
        : cerere(baza, QStringLiteral("SELECT NrCerere, DataCerere, Plata, MembruID1, FamilieID FROM Cereri "
                                      "WHERE CerereID = ?")),
          titular(baza, QStringLiteral("SELECT Nume, Prenume, CNP FROM Membrii WHERE MembruID = ?")),
          familie(baza, QStringLiteral("SELECT Localitate, Strada, Nr, Sc, Ap FROM Familii WHERE FamilieID = ?")),
          dispozitie(baza, QStringLiteral("SELECT Actiune, DinData, TipPlata, LocPlata, PerioadaPlata, Motiv, NrDisp, "
                                          "DataDisp, TipDomiciliu FROM Dispozitii WHERE ")
                               + ConditieUltimaDispozitie())
    {
        primarie = core::CitesteDatePrimarie(baza);
        plati = core::codes::TexteDateGen(baza, core::codes::Tip::ModalitatePlata, true);
        domicilii = core::codes::TexteDateGen(baza, core::codes::Tip::ResedintaDisp, true);
    }

    // Runs a one-parameter query and copies its first row. With no row, all coloane values stay
    // null QVariants, so the table gets empty fields.
    static QVariantList rand(db::Query& q, const QVariant& parametru, int coloane, bool* gasit = nullptr)
    {
        q.exec({parametru});
        QVariantList valori(coloane);
        const bool exista = q.next();
        if (exista)
            for (int i = 0; i < coloane; ++i)
                valori[i] = q.value(i);
        if (gasit)
            *gasit = exista;
        return valori;
    }

    static QString text(const QHash<int, QString>& texte, const QVariant& cod)
    {
        // A null code and a code missing from the hash both give an empty text.
        return cod.isNull() ? QString() : texte.value(cod.toInt());
    }

    core::DatePrimarie primarie;
    QHash<int, QString> plati;      // payment methods, lower case
    QHash<int, QString> domicilii;  // residence wordings, lower case
    db::Query cerere;
    db::Query titular;
    db::Query familie;
    db::Query dispozitie;
};

UmplereDispozitie::UmplereDispozitie(db::Database& baza) : d(std::make_unique<Impl>(baza)) {}
UmplereDispozitie::~UmplereDispozitie() = default;

TabelInlocuiri UmplereDispozitie::valori(int32_t CerereID)
{
    // The decision row is read without asking whether it exists, so a missing decision leaves its
    // fields empty.
    return tabel(CerereID, Impl::rand(d->dispozitie, CerereID, 9));
}

TabelInlocuiri UmplereDispozitie::tabel(int32_t CerereID, const QVariantList& dispozitie)
{
    const QVariantList cerere = Impl::rand(d->cerere, CerereID, 5);
    // cerere[3] is MembruID1 and cerere[4] is FamilieID, so the holder and the address follow from
    // the application row.
    const QVariantList titular = Impl::rand(d->titular, cerere[3], 3);
    const QVariantList familie = Impl::rand(d->familie, cerere[4], 5);
    const core::DatePrimarie& primarie = d->primarie;

    // The CNP is read once and serves both as #cnp# and to choose the form of address.
    const QString cnp = textColoana(titular[2]);
    // #COD# always becomes empty. #sex# is "domnului" only when SexDinCNP answers "m", and
    // "doamnei" for any other answer.
    return {
        {QStringLiteral("#COD#"), QString()},
        {QStringLiteral("#Judet#"), primarie.Judet},
        {QStringLiteral("#CodFiscal#"), primarie.CodFiscal},
        {QStringLiteral("#Localitate#"), primarie.Localitate},
        {QStringLiteral("#Primar#"), primarie.Primar},
        {QStringLiteral("#secretar#"), primarie.Secretar},
        {QStringLiteral("#NrC#"), textNumarColoana(cerere[0])},
        {QStringLiteral("#DataC#"), textData(cerere[1].toDate())},
        {QStringLiteral("#suma#"), textNumarColoana(cerere[2])},
        {QStringLiteral("#Nume#"), textColoana(titular[0]) + u' ' + textColoana(titular[1])},
        {QStringLiteral("#sex#"), core::SexDinCNP(cnp) == QLatin1String("m") ? QStringLiteral("domnului")
                                                                            : QStringLiteral("doamnei")},
        {QStringLiteral("#cnp#"), cnp},
        {QStringLiteral("#Adresa#"), AdresaDispozitie(familie[0], familie[1], familie[2], familie[3], familie[4])},
        {QStringLiteral("#DinData#"), textData(dispozitie[1].toDate())},
        {QStringLiteral("#TipPlata#"), Impl::text(d->plati, dispozitie[2])},
        {QStringLiteral("#PlataDet#"), textColoana(dispozitie[3])},
        {QStringLiteral("#PerPl#"), textColoana(dispozitie[4])},
        {QStringLiteral("#Motiv#"), textColoana(dispozitie[5])},
        {QStringLiteral("#Nr#"), textNumarColoana(dispozitie[6])},
        {QStringLiteral("#DataDisp#"), textData(dispozitie[7].toDate())},
        {QStringLiteral("#tipdom#"), Impl::text(d->domicilii, dispozitie[8])},
        {QStringLiteral("#Data#"), textData(core::azi())},
    };
}

std::optional<TabelInlocuiri> UmplereDispozitie::valoriCuDispozitie(int32_t CerereID)
{
    // The decision row read once: whether there is one, and its values.
    bool gasit = false;
    // One read of the decision row serves both the existence test and the values, so the two
    // cannot disagree.
    const QVariantList dispozitie = Impl::rand(d->dispozitie, CerereID, 9, &gasit);
    if (!gasit)
        return std::nullopt;
    return tabel(CerereID, dispozitie);
}

TabelInlocuiri valoriDispozitie(db::Database& baza, int32_t CerereID)
{
    // A new object is built on each call: the queries are prepared again and the town hall and
    // code texts are read again.
    return UmplereDispozitie(baza).valori(CerereID);
}

bool FillDispozitie(int32_t CerereID, QByteArray& corp)
{
    // Always returns true, so genereaza goes on to write and open the document.
    corp = inlocuieste(corp, valoriDispozitie(core::BazaDate(), CerereID));
    return true;
}

}  // namespace documents
