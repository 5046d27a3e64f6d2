/*
 * Loads a stored application for editing. CitesteCerere runs one join of Cereri with Familii and
 * copies its columns into the returned CerereCitita and into the caller's CerereEditata. It then
 * reads the Locuinte and Venituri rows into fixed arrays indexed by code minus one. CitesteMembrii
 * walks the members linked through CereriMembrii, looks up their relation and occupation texts,
 * and takes each birth date from the CNP through DataNasteriiDinCnp. It re-runs one prepared
 * documents query per member.
 */
#include "application/CitireCerere.h"

#include "application/BoxValue.h"
#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "core/routines/Functii.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

namespace application {
namespace {

// Missing rows are reported through the same DbException path as every other database error, so
// callers need no separate check.
[[noreturn]] void faraInregistrare()
{
    throw db::DbException(db::DbError{db::JetError::NoCurrentRecord, QStringLiteral("Nu exista inregistrare curenta."),
                                      QStringLiteral("DAO.Recordset")});
}

// Narrows the column to int. It is used for code columns, which the save writes as bytes.
int cod(const db::Query& q, int i) { return int(q.integer(i)); }

// Keeps Null apart from 0, so a combo with no code stored stays unset in CerereCitita instead of
// reading as code 0.
std::optional<int> codOptional(const db::Query& q, int i)
{
    return q.isNull(i) ? std::nullopt : std::optional<int>(int(q.integer(i)));
}

}  // namespace

CerereCitita CitesteCerere(db::Database& baza, const CheiCerere& chei, CerereEditata& cerere)
{
    db::Query q(baza, QStringLiteral(
        "SELECT F.FamilieID, F.NrDosar, F.Strada, F.Nr, F.Bloc, F.Sc, F.Ap, F.Localitate, F.Judet, F.Telefon, "
        "F.Mobil, C.NrCerere, C.DataCerere, C.ReprLegal, C.ModPlata, C.NumeTitularCont, C.Cont, C.Banca, "
        "C.VenitTotal, C.VenitpeMembru, C.Cuantum, C.NrMembrii, C.NrLucratori, C.NrOreLucrate, C.DePlata, "
        "C.Plata, C.NrOreTeoretic, C.Stare, C.DataStare, C.MotivStare, C.Gospodarire, C.GospodLoc, "
        "C.RegimJuridLoc, C.TipIncalzire, C.TipLocuinta, C.Bife "
        "FROM Cereri AS C LEFT JOIN Familii AS F ON F.FamilieID = C.FamilieID WHERE C.CerereID = ?"));
    q.exec({chei.CerereID});
    // Column 0 is F.FamilieID. Because of the LEFT JOIN, an application whose family row is gone
    // still returns a row, with Null family columns. That case throws just like a missing
    // application, before `cerere` is touched.
    if (!q.next() || q.isNull(0))
        faraInregistrare();

    CerereCitita r;
    DateFormular& f = r.formular;
    // Positions follow the SELECT list above: for example, 1 is NrDosar and 29 is MotivStare.
    // Reordering the query means renumbering every read below.
    const auto t = [&q](int i) { return textValoare(q.value(i)); };
    f.NrDosar = t(1);
    f.Strada = t(2);
    f.Nr = t(3);
    f.Bloc = t(4);
    f.Sc = t(5);
    f.Ap = t(6);
    f.Localitate = t(7);
    f.Judet = t(8);
    f.Telefon = t(9);
    f.Mobil = t(10);
    f.NrCerere = t(11);
    f.DataCerere = dataValoare(q.value(12));
    r.ReprLegal = codOptional(q, 13);
    r.ModPlata = codOptional(q, 14);
    f.NumeTitularCont = t(15);
    f.Cont = t(16);
    f.Banca = t(17);
    f.VenitTotal = t(18);
    f.VenitpeMembru = t(19);
    r.Cuantum = t(20);
    r.NrMembrii = t(21);
    f.NrLucratori = t(22);
    f.NrOreLucrate = t(23);
    f.DePlata = t(24);
    r.Plata = t(25);
    f.NrOreTeoretic = t(26);
    r.Stare = codOptional(q, 27);
    f.DataStare = dataValoare(q.value(28));
    f.MotivStare = t(29);
    // The form holds plain ints, so an unset code becomes 0 there, while `r` keeps the optional
    // for callers that must tell "none" from a real code.
    f.ReprLegal = r.ReprLegal.value_or(0);
    f.ModPlata = r.ModPlata.value_or(0);
    f.Stare = r.Stare.value_or(0);

    cerere.CodGospodarire = cod(q, 30);
    cerere.CodGospodLoc = cod(q, 31);
    cerere.CodRegimJuridLoc = cod(q, 32);
    cerere.CodTipIncalzire = cod(q, 33);
    cerere.CodTipLocuinta = cod(q, 34);
    // A Null Bife leaves the editor's current SirBife as it was rather than clearing it.
    if (!q.isNull(35))
        cerere.SirBife = t(35);

    db::Query::forEach(baza, QStringLiteral("SELECT Cod, NrCamere, Suprafata FROM Locuinte WHERE CerereID = ?"),
                       {chei.CerereID}, [&cerere](const db::Query& loc) {
                           // Stored codes are 1-based: Cod 1 fills MatLocuinte[0]. Codes outside
                           // 1..NrTipuriLocuinta are skipped without error.
                           const int k = cod(loc, 0) - 1;
                           if (k < 0 || k >= NrTipuriLocuinta)
                               return;
                           Locuinta& l = cerere.MatLocuinte[k];
                           l.Bifat = true;
                           // Only positive room counts and areas overwrite the entry, so a zero or
                           // Null stored value keeps what MatLocuinte already held.
                           if (cod(loc, 1) > 0)
                               l.NrCamere = cod(loc, 1);
                           if (loc.value(2).toDouble() > 0)
                               l.Suprafata = static_cast<float>(loc.value(2).toDouble());
                       });
    db::Query::forEach(baza, QStringLiteral("SELECT CodVenit, Valoare FROM Venituri WHERE CerereID = ?"),
                       {chei.CerereID}, [&cerere](const db::Query& ven) {
                           // Same 1-based mapping: CodVenit 3 lands in MatVenituri[2], and
                           // out-of-range codes are dropped. When two rows share a code, the later
                           // row overwrites the earlier one.
                           const int k = cod(ven, 0) - 1;
                           if (k >= 0 && k < NrCoduriVenit)
                               cerere.MatVenituri[k] = ven.currency(1);
                       });
    return r;
}

DataNasteriiCnp DataNasteriiDinCnp(const QString& cnp)
{
    // The length is checked first, so the mid() reads below always stay inside the string.
    if (cnp.size() != 13)
        return {QString(), QStringLiteral("CNP gresit!")};
    // Characters 3-4 hold the month. toInt gives 0 for non-digits, which falls into the error
    // branch.
    const int luna = cnp.mid(3, 2).toInt();
    if (luna < 1 || luna > 12)
        return {QStringLiteral("GRESIT"), QStringLiteral("CNP este gresit. Va rog sa corectati!")};
    // Day, month name, two-digit year. For a code starting "1780305", mid(5,2) is "05", month 3
    // picks NumeLuni()[2], and mid(1,2) is "78".
    return {cnp.mid(5, 2) + u' ' + core::NumeLuni()[luna - 1] + u' ' + cnp.mid(1, 2), QString()};
}

MembriCititi CitesteMembrii(db::Database& baza, int cerereId)
{
    namespace Tip = core::codes::Tip;
    MembriCititi r;
    // Prepared once outside the loop and re-executed for each member with new bindings.
    db::Query acte(baza, QStringLiteral(
        "SELECT TipAdeverinta, NrAdev, DataAdeverinta, DataDepunerii, DataExpAdev FROM Adeverinte "
        "WHERE CerereID = ? AND MembruID = ? ORDER BY DataDepunerii DESC"));
    db::Query q(baza, QStringLiteral(
        "SELECT M.MembruID, M.Nume, M.Prenume, M.CNP, M.TipAct, M.SerieBI, M.NrBI, M.Eliberat, M.DataElib, "
        "CM.RudenieID, CM.CetatenieID, CM.TaraCetatenie, CM.ResedintaID, CM.LocResedinta, CM.TaraResedinta, "
        "CM.StCivila, CM.Studii, CM.DrAsSociala, CM.OcupatieID, CM.LucreazaAfara, CM.UScolara, CM.Clasa, "
        "CM.RealizeazaVenit, CM.Scutit, CM.Lucrator, CM.Stare, CM.MotivStare, CM.DataStare "
        "FROM Membrii AS M INNER JOIN CereriMembrii AS CM ON M.MembruID = CM.MembruID WHERE CM.CerereID = ?"));
    q.exec({cerereId});
    while (q.next()) {
        const auto t = [&q](int i) { return textValoare(q.value(i)); };
        const auto b = [&q](int i) { return q.value(i).toBool(); };
        Membru m;
        m.MembruID = cod(q, 0);
        m.Nume = t(1);
        m.Prenume = t(2);
        m.CNP = t(3);
        m.TipAct = cod(q, 4);
        m.SerieBI = t(5);
        m.NrBI = t(6);
        m.Eliberat = t(7);
        m.DataElib = dataValoare(q.value(8));
        m.RudenieID = cod(q, 9);
        m.CetatenieID = cod(q, 10);
        m.TaraCetatenie = t(11);
        m.ResedintaID = cod(q, 12);
        m.LocResedinta = t(13);
        m.TaraResedinta = t(14);
        // StCivila is stored as text (the save writes QString::number), so it is parsed back
        // through valoareIntreaga and narrowed to a byte.
        m.StCivila = static_cast<uint8_t>(valoareIntreaga(t(15)));
        m.Studii = cod(q, 16);
        m.DrAsSociala = cod(q, 17);
        m.OcupatieID = cod(q, 18);
        m.LucreazaAfara = b(19);
        m.UScolara = t(20);
        m.Clasa = t(21);
        m.RealizeazaVenit = b(22);
        m.Scutit = b(23);
        m.Lucrator = b(24);
        m.Stare = cod(q, 25);
        m.MotivStare = t(26);
        m.DataStare = dataValoare(q.value(27));
        m.Rudenie = core::codes::TextDateGen(baza, Tip::GradRudenie, m.RudenieID);
        // Occupation 0 means none, so no lookup is made and the text stays empty. The relation
        // text is always looked up.
        m.Ocupatie = m.OcupatieID == 0 ? QString() : core::codes::TextDateGen(baza, Tip::SituatieProfesionala, m.OcupatieID);

        QString avertizare;
        // A Null CNP leaves both the date and the warning empty. A present but malformed CNP gets
        // DataNasteriiDinCnp's warning.
        if (!q.isNull(3)) {
            const DataNasteriiCnp d = DataNasteriiDinCnp(m.CNP);
            m.DataNast = d.dataNast;
            avertizare = d.avertizare;
        }

        acte.exec({cerereId, m.MembruID});
        while (acte.next()) {
            AdevMembru a;
            a.TipAdeverinta = cod(acte, 0);
            a.NrAdev = textValoare(acte.value(1));
            a.DataAdeverinta = dataValoare(acte.value(2));
            a.DataDepunerii = dataValoare(acte.value(3));
            a.DataExpAdev = dataValoare(acte.value(4));
            m.MatAdev.push_back(a);
        }
        // Both vectors grow together in every iteration, which keeps avertizariCnp[i] paired with
        // membri[i].
        r.membri.push_back(std::move(m));
        r.avertizariCnp.push_back(avertizare);
    }
    return r;
}

}  // namespace application
