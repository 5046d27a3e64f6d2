/*
 * Saves an application in one transaction. After an optional fingerprint check against concurrent
 * edits, Scriitor adds unseen names to the lookup tables. The family and application rows are then
 * inserted (mod 1) or updated, members are matched to stored persons by CNP and relinked, and
 * incomes and dwellings are rewritten. Box texts are converted by intreg, octet and simplu, which
 * throw an Overflow DbException when a value does not fit its column. commit runs only after every
 * write has succeeded.
 */
#include "application/ScriereCerere.h"

#include "application/AmprentaCerere.h"
#include "application/BoxValue.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <limits>
#include <utility>
#include <vector>

namespace application {
namespace {

using Coloane = db::Database::Values;

// Every conversion or missing-row failure here throws through this helper, which unwinds out of
// ScrieCerere before the commit is reached.
[[noreturn]] void eroare(long numar, const QString& descriere)
{
    throw db::DbException(db::DbError{numar, descriere, QStringLiteral("DAO.Recordset")});
}

// Wraps an amount so the database layer receives a Currency value rather than a double.
QVariant suma(db::Currency c) { return QVariant::fromValue(c); }

// A whole number of a column of `max` at most, read from a box; beyond it the save fails as the
// engine's conversion would.
QVariant intreg(const QString& text, int64_t min, int64_t max)
{
    // The bounds come from the caller: NrDosar and NrCerere take the full int32 range, while
    // NrLucratori takes 0..255. So "300" typed for NrLucratori throws Overflow.
    const int64_t v = valoareIntreaga(text);
    if (v < min || v > max)
        eroare(6, QStringLiteral("Overflow"));
    return QVariant::fromValue<qlonglong>(v);
}

QVariant octet(int v)
{
    // Byte columns (codes, relation, studies and the like) must lie in 0..255. For example, 256
    // throws and aborts the whole save.
    if (v < 0 || v > 255)
        eroare(6, QStringLiteral("Overflow"));
    return v;
}

QVariant simplu(const QString& text)
{
    // Passing the amount through float rounds it to single precision before it is widened back to
    // double for the QVariant.
    return static_cast<double>(static_cast<float>(valoareSuma(text).toDouble()));
}

// Adds the names new to the lookup tables, with the lists it has read kept for the next name.
class Scriitor {
public:
    // Made once per save, so its cache of lookup names lasts only for this ScrieCerere call.
    explicit Scriitor(db::Database& baza) : baza_(baza) {}

    // Adds `denumire` to a lookup table unless a row has it already, letter case aside.
    void adaugaDenumire(const QString& tabel, const QString& coloanaId, const QString& denumire, bool cuLocalitate)
    {
        // Empty names are never added. Callers trim the form's street and status reason but pass
        // member fields exactly as typed.
        if (denumire.isEmpty())
            return;
        // The comparison ignores letter case: "str. mare" matches a stored "Str. Mare", and
        // nothing is inserted.
        QStringList& existente = denumiri(tabel);
        for (const QString& d : existente)
            if (d.compare(denumire, Qt::CaseInsensitive) == 0)
                return;
        // The new row takes the next free id of the table's id column. With cuLocalitate,
        // LocalitateID is always 1.
        Coloane c{{coloanaId, baza_.nextId(tabel, coloanaId)}, {QStringLiteral("Denumire"), denumire}};
        if (cuLocalitate)
            c.emplace_back(QStringLiteral("LocalitateID"), 1);
        baza_.insert(tabel, c);
        // Appending to the cached list stops a second member with the same school or issuing
        // office from inserting that name twice in one save.
        existente << denumire;
    }

private:
    // Reads a table's names on first request and caches them in denumiri_. Later calls for the
    // same table reuse the list, including names added since.
    QStringList& denumiri(const QString& tabel)
    {
        auto it = denumiri_.find(tabel);
        if (it != denumiri_.end())
            return *it;
        QStringList lista;
        // The lookup lists are small; comparing in the program folds the case of every letter.
        db::Query::forEach(baza_, QStringLiteral("SELECT Denumire FROM %1").arg(db::Database::quoteIdentifier(tabel)),
                           {}, [&lista](const db::Query& q) { lista << q.text(0); });
        return *denumiri_.insert(tabel, lista);
    }

    db::Database& baza_;
    QHash<QString, QStringList> denumiri_;
};

}  // namespace

CheiCerere ScrieCerere(db::Database& baza, int mod, CheiCerere existente, const DateFormular& fm,
                       const CerereEditata& cerere, const CifreAjutor& cifre)
{
    // Every write below runs under this transaction. An exception anywhere skips the commit at the
    // end.
    db::Transaction tranzactie(baza);
    // Checked inside the transaction, which holds the write lock: nothing can change in between.
    if (mod == 2 && !existente.Amprenta.isEmpty()
        && AmprentaCerere(baza, existente.CerereID, existente.FamilieID) != existente.Amprenta)
        throw db::DbException(db::DbError{
            db::JetError::WriteConflict,
            QStringLiteral("Cererea a fost modificata sau stearsa pe alt calculator dupa ce ati deschis-o. "
                           "Nu s-a salvat nimic. Inchideti fereastra si deschideti cererea din nou."),
            QStringLiteral("Tarvolin")});
    Scriitor s(baza);

    // Names new to the lookup tables.
    s.adaugaDenumire(QStringLiteral("Strazi"), QStringLiteral("StradaID"), fm.Strada.trimmed(), true);
    // Each member's name is checked on its own, and the shared cache catches repeats between
    // members.
    for (const auto& m : cerere.MatMembrii)
        s.adaugaDenumire(QStringLiteral("Politii"), QStringLiteral("PolitiaID"), m.Eliberat, true);
    for (const auto& m : cerere.MatMembrii)
        s.adaugaDenumire(QStringLiteral("Scoli"), QStringLiteral("ScoalaID"), m.UScolara, true);
    // The application's status reason and each member's reason go into the same Motive table and
    // share one cached list.
    s.adaugaDenumire(QStringLiteral("Motive"), QStringLiteral("MotivID"), fm.MotivStare.trimmed(), false);
    for (const auto& m : cerere.MatMembrii)
        s.adaugaDenumire(QStringLiteral("Motive"), QStringLiteral("MotivID"), m.MotivStare, false);

    // The family.
    CheiCerere chei = existente;
    // Built once for either the insert or the update. An out-of-range NrDosar throws here, before
    // any family write.
    const Coloane familie{
        {QStringLiteral("NrDosar"), intreg(fm.NrDosar, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())},
        {QStringLiteral("Judet"), fm.Judet.trimmed()},
        {QStringLiteral("Localitate"), fm.Localitate.trimmed()},
        {QStringLiteral("Strada"), fm.Strada.trimmed()},
        {QStringLiteral("Nr"), fm.Nr.trimmed()},
        {QStringLiteral("Bloc"), fm.Bloc.trimmed()},
        {QStringLiteral("Sc"), fm.Sc.trimmed()},
        {QStringLiteral("Ap"), fm.Ap.trimmed()},
        {QStringLiteral("Telefon"), fm.Telefon.trimmed()},
        {QStringLiteral("Mobil"), fm.Mobil.trimmed()},
    };
    if (mod == 1) {
        // A new application takes the next family id and reuses it as its CerereID. If nextId
        // gives 57, then FamilieID and CerereID are both 57 and the fingerprint is empty.
        const int id = baza.nextId(QStringLiteral("Familii"), QStringLiteral("FamilieID"));
        chei = {id, id, {}};
        Coloane c{{QStringLiteral("FamilieID"), id}};
        c.insert(c.end(), familie.begin(), familie.end());
        baza.insert(QStringLiteral("Familii"), c);
    } else if (baza.update(QStringLiteral("Familii"), familie, QStringLiteral("FamilieID"), chei.FamilieID) == 0) {
        // An update that touches no row means the family is gone. Throwing here also drops the
        // lookup names already inserted in this transaction.
        eroare(db::JetError::NoCurrentRecord, QStringLiteral("No current record."));
    }

    // The application.
    const Coloane aplicatie{
        {QStringLiteral("NrCerere"), intreg(fm.NrCerere, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())},
        {QStringLiteral("DataCerere"), fm.DataCerere},
        {QStringLiteral("MembruID1"), 0},
        {QStringLiteral("MembruID2"), 0},
        {QStringLiteral("Stare"), octet(fm.Stare)},
        {QStringLiteral("MotivStare"), fm.MotivStare.trimmed()},
        {QStringLiteral("DataStare"), fm.DataStare},
        {QStringLiteral("VenitTotal"), suma(valoareSuma(fm.VenitTotal))},
        {QStringLiteral("VenitpeMembru"), suma(valoareSuma(fm.VenitpeMembru))},
        {QStringLiteral("NrMembrii"), static_cast<int>(cerere.MatMembrii.size())},
        {QStringLiteral("Salar"), octet(cifre.Salar)},
        {QStringLiteral("Cuantum"), suma(cifre.Cuantum)},
        {QStringLiteral("VenitMinim"), suma(cifre.VenitMinim)},
        {QStringLiteral("Plata"), suma(cifre.Plata)},
        {QStringLiteral("NrOreTeoretic"), simplu(fm.NrOreTeoretic)},
        {QStringLiteral("NrOreLucrate"), simplu(fm.NrOreLucrate)},
        {QStringLiteral("DePlata"), suma(valoareSuma(fm.DePlata))},
        {QStringLiteral("NrLucratori"), intreg(fm.NrLucratori, 0, 255)},
        {QStringLiteral("ReprLegal"), octet(fm.ReprLegal)},
        {QStringLiteral("ModPlata"), octet(fm.ModPlata)},
        {QStringLiteral("NumeTitularCont"), fm.NumeTitularCont.trimmed()},
        {QStringLiteral("Cont"), fm.Cont.trimmed()},
        {QStringLiteral("Banca"), fm.Banca.trimmed()},
        {QStringLiteral("Gospodarire"), octet(cerere.CodGospodarire)},
        {QStringLiteral("GospodLoc"), octet(cerere.CodGospodLoc)},
        {QStringLiteral("RegimJuridLoc"), octet(cerere.CodRegimJuridLoc)},
        {QStringLiteral("TipIncalzire"), octet(cerere.CodTipIncalzire)},
        {QStringLiteral("TipLocuinta"), octet(cerere.CodTipLocuinta)},
        {QStringLiteral("Bife"), cerere.SirBife},
    };
    // MembruID1 and MembruID2 are first written as 0. The member loop fills them when it meets
    // relation codes 1 and 2.
    if (mod == 1) {
        Coloane c{{QStringLiteral("CerereID"), chei.CerereID}, {QStringLiteral("FamilieID"), chei.FamilieID}};
        c.insert(c.end(), aplicatie.begin(), aplicatie.end());
        baza.insert(QStringLiteral("Cereri"), c);
    } else if (baza.update(QStringLiteral("Cereri"), aplicatie, QStringLiteral("CerereID"), chei.CerereID) == 0) {
        // The application row no longer exists, so the save stops before any member links are
        // rewritten.
        eroare(db::JetError::RecordDeleted, QStringLiteral("Record is deleted."));
    }

    // The members: the application's links and documents are written again from the list, so
    // a member removed from the list keeps nothing of this application.
    // A new application has no rows of its own yet: only a rewrite deletes the old ones.
    const bool rescrie = mod != 1;
    if (rescrie) {
        // Documents are deleted for the whole application, not per member, so every document is
        // written again from the members' MatAdev lists below.
        baza.execute(QStringLiteral("DELETE FROM CereriMembrii WHERE CerereID = ?"), {chei.CerereID});
        baza.execute(QStringLiteral("DELETE FROM Adeverinte WHERE CerereID = ?"), {chei.CerereID});
    }
    for (const auto& m : cerere.MatMembrii) {
        const Coloane persoana{
            {QStringLiteral("Nume"), m.Nume},
            {QStringLiteral("Prenume"), m.Prenume},
            {QStringLiteral("CNP"), m.CNP},
            {QStringLiteral("TipAct"), octet(m.TipAct)},
            {QStringLiteral("SerieBI"), m.SerieBI},
            {QStringLiteral("NrBI"), m.NrBI},
            {QStringLiteral("Eliberat"), m.Eliberat},
            {QStringLiteral("DataElib"), m.DataElib},
        };
        // Persons are shared by all applications and recognised by the personal numeric code
        // alone: a stored one, from this application or another, keeps its number and its links
        // and takes the identity typed here. Looked up inside the transaction, which holds the
        // write lock, so two workstations that enter the same new person make one row of it.
        const QVariant gasit =
            baza.scalar(QStringLiteral("SELECT MembruID FROM Membrii WHERE CNP = ? ORDER BY MembruID"), {m.CNP});
        // When several persons share a CNP, the ORDER BY makes the lowest MembruID the match. An
        // invalid or Null result means no stored person.
        int membruId = 0;
        if (gasit.isValid() && !gasit.isNull()) {
            membruId = gasit.toInt();
            // Overwrites the identity fields of the shared person row, which every other
            // application linking this person will show too.
            baza.update(QStringLiteral("Membrii"), persoana, QStringLiteral("MembruID"), membruId);
        } else {
            membruId = baza.nextId(QStringLiteral("Membrii"), QStringLiteral("MembruID"));
            Coloane c{{QStringLiteral("MembruID"), membruId}};
            c.insert(c.end(), persoana.begin(), persoana.end());
            baza.insert(QStringLiteral("Membrii"), c);
        }

        // Only relation codes 1 and 2 fill the application's person slots. If two members carry
        // the same code, the later member's id is the one kept.
        if (m.RudenieID == 1 || m.RudenieID == 2)
            baza.update(QStringLiteral("Cereri"),
                           {{m.RudenieID == 1 ? QStringLiteral("MembruID1") : QStringLiteral("MembruID2"), membruId}},
                           QStringLiteral("CerereID"), chei.CerereID);

        // One link row per member, keyed by the resolved person id rather than any id the editor
        // held. StCivila is written as text.
        baza.insert(QStringLiteral("CereriMembrii"), {
            {QStringLiteral("CerereID"), chei.CerereID},
            {QStringLiteral("MembruID"), membruId},
            {QStringLiteral("RudenieID"), octet(m.RudenieID)},
            {QStringLiteral("CetatenieID"), octet(m.CetatenieID)},
            {QStringLiteral("TaraCetatenie"), m.TaraCetatenie},
            {QStringLiteral("ResedintaID"), octet(m.ResedintaID)},
            {QStringLiteral("LocResedinta"), m.LocResedinta},
            {QStringLiteral("TaraResedinta"), m.TaraResedinta},
            {QStringLiteral("StCivila"), QString::number(m.StCivila)},
            {QStringLiteral("Studii"), octet(m.Studii)},
            {QStringLiteral("DrAsSociala"), octet(m.DrAsSociala)},
            {QStringLiteral("OcupatieID"), octet(m.OcupatieID)},
            {QStringLiteral("LucreazaAfara"), m.LucreazaAfara},
            {QStringLiteral("UScolara"), m.UScolara},
            {QStringLiteral("Clasa"), m.Clasa},
            {QStringLiteral("RealizeazaVenit"), m.RealizeazaVenit},
            {QStringLiteral("Stare"), octet(m.Stare)},
            {QStringLiteral("MotivStare"), m.MotivStare},
            {QStringLiteral("DataStare"), m.DataStare},
            {QStringLiteral("Scutit"), m.Scutit},
            {QStringLiteral("Lucrator"), m.Lucrator},
        });

        // Documents use the resolved membruId, so they attach to the stored person even when the
        // CNP matched another application's person.
        for (const auto& a : m.MatAdev)
            baza.insert(QStringLiteral("Adeverinte"), {
                {QStringLiteral("AdevID"), 0},
                {QStringLiteral("CerereID"), chei.CerereID},
                {QStringLiteral("MembruID"), membruId},
                {QStringLiteral("TipAdeverinta"), octet(a.TipAdeverinta)},
                {QStringLiteral("NrAdev"), a.NrAdev},
                {QStringLiteral("DataAdeverinta"), a.DataAdeverinta},
                {QStringLiteral("DataExpAdev"), a.DataExpAdev},
                {QStringLiteral("DataDepunerii"), a.DataDepunerii},
            });
    }

    if (rescrie)
        baza.execute(QStringLiteral("DELETE FROM Venituri WHERE CerereID = ?"), {chei.CerereID});
    // Only incomes above zero get a row, and index i is stored as code i+1, which is the mapping
    // CitesteCerere reverses.
    for (int i = 0; i < NrCoduriVenit; ++i)
        if (cerere.MatVenituri[i] > db::Currency())
            baza.insert(QStringLiteral("Venituri"), {{QStringLiteral("CerereID"), chei.CerereID},
                                                     {QStringLiteral("CodVenit"), i + 1},
                                                     {QStringLiteral("Valoare"), suma(cerere.MatVenituri[i])}});

    if (rescrie)
        baza.execute(QStringLiteral("DELETE FROM Locuinte WHERE CerereID = ?"), {chei.CerereID});
    for (int i = 0; i < NrTipuriLocuinta; ++i) {
        const Locuinta& l = cerere.MatLocuinte[i];
        // Only ticked dwelling kinds are stored. NrCamere must fit a byte, and Suprafata is
        // widened from float.
        if (l.Bifat)
            baza.insert(QStringLiteral("Locuinte"), {{QStringLiteral("CerereID"), chei.CerereID},
                                                     {QStringLiteral("Cod"), i + 1},
                                                     {QStringLiteral("NrCamere"), octet(l.NrCamere)},
                                                     {QStringLiteral("Suprafata"), static_cast<double>(l.Suprafata)}});
    }

    // In mod 1 the returned keys carry the new ids and an empty fingerprint. In mod 2 they are the
    // keys passed in, fingerprint included.
    tranzactie.commit();
    return chei;
}

}  // namespace application
