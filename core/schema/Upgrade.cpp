/*
 * Brings an open database to the current schema through a fixed run of steps that can each be
 * repeated. Pasi wraps the schema helpers so that each add, remove, rename, table or relation acts
 * only when a presence test says it is needed, and ActualizareBD calls it step by step. Three
 * steps need more than one test: the old income fields are summed into a total and dropped in one
 * transaction, the identifiers that are still 16-bit are widened a table at a time, and the listed
 * indexes are created where their field exists. Later steps rely on earlier ones, so the order of
 * ActualizareBD matters.
 */
#include "core/schema/Upgrade.h"

#include "core/schema/Migration.h"
#include "core/schema/SchemaDefinition.h"
#include "core/schema/SchemaOps.h"
#include "core/schema/Seeds.h"
#include "platform/ui/Prompts.h"

#include <optional>

namespace core::schema {

namespace {

using T = db::FieldType;

// Holds the database by reference, so it must not outlive it. Every method converts its Latin-1
// names to QString and tests before it acts, which is what lets the whole upgrade run again at
// each start.
class Pasi {
public:
    explicit Pasi(db::Database& bd) : bd_(bd) {}

    // Adds the field only when it is absent; the flag passed to AdaugaCamp is true exactly for
    // text fields, as in the direct call of step 8, and a null `dupa` goes on as an empty QString.
    void adauga(const char* tabela, const char* camp, T tip, int marime = 0, const char* dupa = nullptr) {
        const QString t = QString::fromLatin1(tabela);
        const QString c = QString::fromLatin1(camp);
        if (!ExistaCamp(bd_, t, c))
            AdaugaCamp(bd_, t, c, tip, marime, tip == T::Text, dupa ? QString::fromLatin1(dupa) : QString());
    }
    void sterge(const char* tabela, const char* camp) {
        const QString t = QString::fromLatin1(tabela);
        const QString c = QString::fromLatin1(camp);
        if (ExistaCamp(bd_, t, c)) StergeCamp(bd_, t, c);
    }
    // Renames only while the old name is present, so after the first successful run it does
    // nothing.
    void redenumeste(const char* tabela, const char* vechi, const char* nou) {
        const QString t = QString::fromLatin1(tabela);
        if (ExistaCamp(bd_, t, QString::fromLatin1(vechi)))
            RedenumesteCamp(bd_, t, QString::fromLatin1(vechi), QString::fromLatin1(nou));
    }
    // Creates a missing table with a single field; further fields come through adauga, and an
    // existing table is left as it is, whatever its first field.
    void tabela(const char* tabela, const char* primulCamp, T tip, int marime = 0) {
        const QString t = QString::fromLatin1(tabela);
        if (!ExistaTabela(bd_, t)) CreeazaTabela(bd_, t, QString::fromLatin1(primulCamp), tip, marime);
    }
    // The relation is looked up by its name only; both tables and both fields must already exist
    // when it is first created.
    void relatia(const char* nume, const char* tabela, const char* camp, const char* straina, const char* campStrain) {
        const QString n = QString::fromLatin1(nume);
        if (!ExistaRelatia(bd_, n))
            CreeazaRelatia(bd_, n, QString::fromLatin1(tabela), QString::fromLatin1(camp),
                           QString::fromLatin1(straina), QString::fromLatin1(campStrain));
    }

private:
    db::Database& bd_;
};

// The old income fields of Cereri that the total replaces; VenitPermanent alone decides whether
// the step still has work to do.
const char* const venituriVechi[] = {"VenitPermanent", "VenitVanzari", "VenitAlte"};

// The total is computed and the three old fields removed in one transaction: when a removal
// fails nothing is kept, and the next start finds the old fields and runs the whole step again,
// so a total that the clerk has changed since is never computed a second time. A total past the
// range of an amount stops the upgrade (core::SumaPreaMare goes to the start-up, which shows its
// message) with nothing of this step kept.
void migreazaVenituri(db::Database& bd) {
    const QString cereri = QStringLiteral("Cereri");
    // Without VenitPermanent the total was already computed; any other old field left behind is
    // only removed, and no new total is computed.
    if (!ExistaCamp(bd, cereri, QStringLiteral("VenitPermanent"))) {
        Pasi p(bd);
        for (const char* camp : venituriVechi) p.sterge("Cereri", camp);
        return;
    }
    int numar = 0;
    std::optional<QString> eroare;
    {
        db::Transaction tranzactie(bd);
        // Returns how many applications were computed; it runs before the removals, while the old
        // fields can still be read.
        numar = RecalculVenitTotal(bd);
        for (const char* camp : venituriVechi) {
            const QString c = QString::fromLatin1(camp);
            // A field removed on an earlier run is skipped rather than dropped a second time.
            if (!ExistaCamp(bd, cereri, c)) continue;
            try {
                // Called directly rather than through Pasi so that its DbException is caught here;
                // the first failure stops the loop and leaves the transaction uncommitted.
                bd.dropField(cereri, c);
            } catch (const db::DbException& e) {
                eroare = mesajStergeCamp(cereri, c, e.error());
                break;
            }
        }
        if (!eroare) tranzactie.commit();
    }
    // Shown once the transaction has ended, so no lock is held while the clerk reads it.
    if (eroare) {
        ui::message(*eroare);
        return;
    }
    ui::message(QString::number(numar) + QStringLiteral(" cereri calculate"));
}

// The identifiers that are still 16-bit become 32-bit, a table at a time with its rows, keys,
// relations and indexes; a table already widened is only read.
void largesteIdentificatori(db::Database& bd) {
    // tabela is the table being gathered and campuri holds its fields still to widen; scrie sends
    // them in one setFieldTypes call and empties the list.
    QString tabela;
    std::vector<db::FieldDef> campuri;
    const auto scrie = [&] {
        if (!campuri.empty()) bd.setFieldTypes(tabela, campuri);
        campuri.clear();
    };
    // Entries are batched only while consecutive entries name the same table. On the first pass
    // tabela is empty, so scrie has nothing to send. Example: with entries (A,x), (A,y), (B,z),
    // where x is already Long and y is not, A gets one call with y only.
    for (const LargireSchema& l : identificatori()) {
        if (tabela != QLatin1String(l.tabela)) {
            scrie();
            tabela = QString::fromLatin1(l.tabela);
        }
        const QString camp = QString::fromLatin1(l.camp);
        // A field that the database lacks is skipped, not created.
        if (!ExistaCamp(bd, tabela, camp)) continue;
        if (bd.field(tabela, camp).type != T::Long) campuri.push_back({camp, T::Long, 0});
    }
    // Sends the last table's fields, which no change of table flushes.
    scrie();
}

// An index whose field is missing is skipped and is tried again at the next start, once the field
// exists.
void creeazaIndexuri(db::Database& bd) {
    for (const IndexSchema& i : indexuri()) {
        const QString nume = QString::fromLatin1(i.nume);
        if (!bd.indexExists(nume) && ExistaCamp(bd, QString::fromLatin1(i.tabela), QString::fromLatin1(i.camp)))
            bd.createIndex(nume, QString::fromLatin1(i.tabela), QString::fromLatin1(i.camp));
    }
}

}  // namespace

// The steps run in a fixed order: fields are added before the step that reads them, tables come
// before their relations, and seeding, widening and indexes come last.
void ActualizareBD(db::Database& BazaDate, const QString& CaleBD) {
    Pasi p(BazaDate);

    // 1
    p.adauga("Familii", "NrDosar", T::Long);
    p.adauga("Familii", "CodDosar", T::Text, 15);
    p.adauga("Familii", "Bloc", T::Text, 15);
    p.adauga("Familii", "Etaj", T::Text, 10);
    p.adauga("Familii", "Telefon", T::Text, 15);
    p.adauga("Familii", "Mobil", T::Text, 15);

    // 2
    p.adauga("DatePrimarie", "TipLocalitate", T::Byte);
    p.adauga("DatePrimarie", "CodJudet", T::Text, 5);
    p.adauga("DatePrimarie", "Email", T::Text, 50);
    p.adauga("DatePrimarie", "OfPostal", T::Text, 10);
    p.adauga("DatePrimarie", "CodPostal", T::Text, 10);
    p.adauga("DatePrimarie", "CNPAsSocial", T::Text, 13);
    p.adauga("DatePrimarie", "Politia", T::Text, 30);

    // 3
    p.adauga("DateGen", "CuloareBkg", T::Long);

    // 4
    p.adauga("Cereri", "MotivStare", T::Text, 50);
    p.adauga("Cereri", "DataStare", T::Date);
    // VenitTotal is added here, so it exists before step 5 computes the total from the old fields.
    p.adauga("Cereri", "VenitTotal", T::Currency);
    p.adauga("Cereri", "VenitpeMembru", T::Currency);
    p.adauga("Cereri", "VenitMinim", T::Currency);
    p.adauga("Cereri", "Plata", T::Currency);
    p.sterge("Cereri", "PlataNatura");
    p.adauga("Cereri", "NrOreTeoretic", T::Single);
    p.adauga("Cereri", "NrOreLucrate", T::Single);
    p.adauga("Cereri", "DePlata", T::Currency);
    p.adauga("Cereri", "NrLucratori", T::Byte);
    p.adauga("Cereri", "ReprLegal", T::Byte);
    p.adauga("Cereri", "ModPlata", T::Byte);
    p.adauga("Cereri", "NumeTitularCont", T::Text, 34);
    p.adauga("Cereri", "Cont", T::Text, 32);
    p.adauga("Cereri", "Banca", T::Text, 30);
    p.adauga("Cereri", "Gospodarire", T::Byte);
    p.adauga("Cereri", "GospodLoc", T::Byte);
    p.adauga("Cereri", "RegimJuridLoc", T::Byte);
    p.adauga("Cereri", "TipIncalzire", T::Byte);
    p.adauga("Cereri", "TipLocuinta", T::Byte);
    p.adauga("Cereri", "Bife", T::Text, 30);

    // 5
    migreazaVenituri(BazaDate);

    // 6
    p.redenumeste("CereriMembrii", "CodRudenie", "RudenieID");
    p.adauga("CereriMembrii", "CetatenieID", T::Byte);
    p.adauga("CereriMembrii", "TaraCetatenie", T::Text, 30);
    p.adauga("CereriMembrii", "ResedintaID", T::Byte);
    p.adauga("CereriMembrii", "LocResedinta", T::Text, 30);
    p.adauga("CereriMembrii", "TaraResedinta", T::Text, 30);
    p.adauga("CereriMembrii", "StCivila", T::Text, 30);
    p.adauga("CereriMembrii", "Studii", T::Byte);
    p.adauga("CereriMembrii", "DrAsSociala", T::Byte);
    p.redenumeste("CereriMembrii", "CodOcupatie", "OcupatieID");
    p.adauga("CereriMembrii", "LucreazaAfara", T::Boolean);
    p.adauga("CereriMembrii", "UScolara", T::Text, 50);
    p.adauga("CereriMembrii", "Clasa", T::Text, 30);
    p.adauga("CereriMembrii", "RealizeazaVenit", T::Boolean);
    p.adauga("CereriMembrii", "Stare", T::Byte);
    p.adauga("CereriMembrii", "MotivStare", T::Text, 30);
    // The fifth argument names MotivStare, which the line above creates first when it is missing.
    p.adauga("CereriMembrii", "DataStare", T::Date, 0, "MotivStare");
    p.adauga("CereriMembrii", "Scutit", T::Boolean);
    p.adauga("CereriMembrii", "Lucrator", T::Boolean);
    p.sterge("CereriMembrii", "CodVenit");
    p.sterge("CereriMembrii", "VenitPermanent");
    p.sterge("CereriMembrii", "CodVenitAlte");
    p.sterge("CereriMembrii", "VenitAlte");

    // 7
    p.adauga("Membrii", "TipAct", T::Byte);
    p.adauga("Membrii", "Eliberat", T::Text, 30, "NrBI");
    // Each of these three names the field added on the line before, so that field exists first.
    p.adauga("Membrii", "DataElib", T::Date, 0, "Eliberat");
    p.adauga("Membrii", "Politie", T::Text, 50, "DataElib");

    // 8: the field test compares names without regard to case, so an existing LocPlata stays.
    p.adauga("Dispozitii", "NumeTitularVechi", T::Text, 50, "BeneficiarID");
    p.adauga("Dispozitii", "TipPlata", T::Byte);
    if (!ExistaCamp(BazaDate, QStringLiteral("Dispozitii"), QStringLiteral("LocPlata")))
        AdaugaCamp(BazaDate, QStringLiteral("Dispozitii"), QStringLiteral("Locplata"), T::Text, 50, true);
    p.adauga("Dispozitii", "PerioadaPlata", T::Text, 50);
    p.adauga("Dispozitii", "DataStop", T::Date);

    // 9
    p.tabela("Venituri", "CerereID", T::Integer);
    // The relation comes after the table that holds CerereID, which is its only field so far.
    p.relatia("CereriVenituri", "Cereri", "CerereID", "Venituri", "CerereID");
    p.adauga("Venituri", "CodVenit", T::Byte);
    p.adauga("Venituri", "Valoare", T::Currency);

    // 10
    p.tabela("Locuinte", "CerereID", T::Integer);
    p.relatia("CereriLocuinte", "Cereri", "CerereID", "Locuinte", "CerereID");
    p.adauga("Locuinte", "Cod", T::Byte);
    p.adauga("Locuinte", "NrCamere", T::Byte);
    p.adauga("Locuinte", "Suprafata", T::Single);

    // 11
    p.tabela("Bife", "NrBifa", T::Byte);
    p.adauga("Bife", "Denumire", T::Text, 255);

    // 12
    p.tabela("ListaVenituri", "CodVenit", T::Byte);
    p.adauga("ListaVenituri", "Denumire", T::Memo);

    // 13: the two fields come before the relations that need them.
    p.tabela("Adeverinte", "AdevID", T::Long);
    p.adauga("Adeverinte", "CerereID", T::Integer);
    p.adauga("Adeverinte", "MembruID", T::Integer);
    p.relatia("CereriAdeverinte", "Cereri", "CerereID", "Adeverinte", "CerereID");
    p.relatia("MembriiAdeverinte", "Membrii", "MembruID", "Adeverinte", "MembruID");
    // These two repeat the adds above and find the fields already present, so they change nothing.
    p.adauga("Adeverinte", "CerereID", T::Integer);
    p.adauga("Adeverinte", "MembruID", T::Integer);
    p.adauga("Adeverinte", "TipAdeverinta", T::Byte);
    p.adauga("Adeverinte", "NrAdev", T::Text, 10);
    p.adauga("Adeverinte", "DataAdeverinta", T::Date);
    p.adauga("Adeverinte", "DataExpAdev", T::Date);
    p.adauga("Adeverinte", "DataDepunerii", T::Date);

    // 14
    p.tabela("IstoricCereri", "CerereID", T::Integer);
    p.adauga("IstoricCereri", "Tranzactie", T::Byte);
    p.adauga("IstoricCereri", "DataTranzactie", T::Date);
    p.adauga("IstoricCereri", "MotivTranzactie", T::Text, 255);

    // 15
    p.tabela("Politii", "PolitiaID", T::Integer);
    p.adauga("Politii", "Denumire", T::Text, 50);
    p.adauga("Politii", "LocalitateID", T::Integer);

    // 16
    p.tabela("Scoli", "ScoalaID", T::Integer);
    p.adauga("Scoli", "Denumire", T::Text, 50);
    p.adauga("Scoli", "LocalitateID", T::Integer);

    // 17
    p.tabela("Motive", "MotivID", T::Integer);
    p.adauga("Motive", "Denumire", T::Text, 50);

    // 18
    IncarcaListaVenituri(BazaDate, CaleBD);
    // Runs after steps 11 and 12 have created the Bife and ListaVenituri tables; the seed files
    // are looked up in CaleBD.
    IncarcaBife(BazaDate, CaleBD);
    IncarcaDateGen(BazaDate);

    // 19
    largesteIdentificatori(BazaDate);

    // 20
    creeazaIndexuri(BazaDate);
}

}  // namespace core::schema
