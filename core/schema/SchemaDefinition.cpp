/*
 * Holds the whole schema as static arrays of tables, columns, widened identifiers, indexes and
 * relations, each row tagged with the upgrade step that brings it, and builds a database from
 * them. The span accessors hand those arrays to other code, and tipLaPasul gives a column's type
 * as of a given step. The three Creeaza functions all go through creeaza, which keeps every entry
 * whose step is at most the requested one. Tables are created first, then relations, then indexes,
 * so each relation and index finds its tables already present; the database handed in is expected
 * to be empty.
 */
#include "core/schema/SchemaDefinition.h"

#include <QStringList>
#include <limits>

namespace core::schema {

namespace {

using T = db::FieldType;

// Each table appears once, with the step that creates it and the column it takes as unique key;
// nullptr means createTable receives an empty key name. The fourteen tables of PasBaza form the
// base database, and the nine newer ones come one per step, from 9 to 17.
const TabelaSchema tabeleSchema[] = {
    {"Familii", PasBaza, "FamilieID"},
    {"Cereri", PasBaza, "CerereID"},
    {"Membrii", PasBaza, "MembruID"},
    {"CereriMembrii", PasBaza, nullptr},
    {"Dispozitii", PasBaza, "DispozitieID"},
    {"Anchete", PasBaza, "AnchetaID"},
    {"DateGen", PasBaza, nullptr},
    {"DatePrimarie", PasBaza, nullptr},
    {"Strazi", PasBaza, "StradaID"},
    {"Judete", PasBaza, nullptr},
    {"Localitati", PasBaza, nullptr},
    {"Barem", PasBaza, nullptr},
    {"StatePlata", PasBaza, nullptr},
    {"Centralizatoare", PasBaza, nullptr},
    {"Venituri", 9, nullptr},
    {"Locuinte", 10, nullptr},
    {"Bife", 11, nullptr},
    {"ListaVenituri", 12, nullptr},
    {"Adeverinte", 13, nullptr},
    {"IstoricCereri", 14, nullptr},
    {"Politii", 15, nullptr},
    {"Scoli", 16, nullptr},
    {"Motive", 17, nullptr},
};

// Columns are matched to their table by name and created in the order of this array, so a column
// of a later step can sit between base columns. For example, Dispozitii.NumeTitularVechi (step 8)
// lies between BeneficiarID and TipDomiciliu: a schema built up to step 7 lacks it, and one built
// up to step 8 has it in that place. No column's step here is below its table's step, and marime
// is 0 for every non-Text type, Memo included.
const ColoanaSchema coloaneSchema[] = {
    {"Familii", "FamilieID", T::Long, 0, PasBaza},
    {"Familii", "Judet", T::Text, 50, PasBaza},
    {"Familii", "Localitate", T::Text, 50, PasBaza},
    {"Familii", "Strada", T::Text, 50, PasBaza},
    {"Familii", "Nr", T::Text, 10, PasBaza},
    {"Familii", "Sc", T::Text, 10, PasBaza},
    {"Familii", "Ap", T::Text, 10, PasBaza},
    {"Familii", "NrDosar", T::Long, 0, 1},
    {"Familii", "CodDosar", T::Text, 15, 1},
    {"Familii", "Bloc", T::Text, 15, 1},
    {"Familii", "Etaj", T::Text, 10, 1},
    {"Familii", "Telefon", T::Text, 15, 1},
    {"Familii", "Mobil", T::Text, 15, 1},

    {"DatePrimarie", "Denumire", T::Text, 50, PasBaza},
    {"DatePrimarie", "Judet", T::Text, 50, PasBaza},
    {"DatePrimarie", "Localitate", T::Text, 50, PasBaza},
    {"DatePrimarie", "Str", T::Text, 50, PasBaza},
    {"DatePrimarie", "Nr", T::Text, 10, PasBaza},
    {"DatePrimarie", "CodFiscal", T::Text, 13, PasBaza},
    {"DatePrimarie", "Primar", T::Text, 50, PasBaza},
    {"DatePrimarie", "Secretar", T::Text, 50, PasBaza},
    {"DatePrimarie", "AsSocial", T::Text, 50, PasBaza},
    {"DatePrimarie", "TipLocalitate", T::Byte, 0, 2},
    {"DatePrimarie", "CodJudet", T::Text, 5, 2},
    {"DatePrimarie", "Email", T::Text, 50, 2},
    {"DatePrimarie", "OfPostal", T::Text, 10, 2},
    {"DatePrimarie", "CodPostal", T::Text, 10, 2},
    {"DatePrimarie", "CNPAsSocial", T::Text, 13, 2},
    {"DatePrimarie", "Politia", T::Text, 30, 2},

    {"DateGen", "Denumire", T::Text, 50, PasBaza},
    {"DateGen", "Tip", T::Integer, 0, PasBaza},
    {"DateGen", "DataID", T::Integer, 0, PasBaza},
    {"DateGen", "Continut", T::Text, 255, PasBaza},
    {"DateGen", "Ordine", T::Integer, 0, PasBaza},
    {"DateGen", "CuloareBkg", T::Long, 0, 3},

    {"Cereri", "CerereID", T::Long, 0, PasBaza},
    {"Cereri", "FamilieID", T::Long, 0, PasBaza},
    {"Cereri", "NrCerere", T::Long, 0, PasBaza},
    {"Cereri", "DataCerere", T::Date, 0, PasBaza},
    {"Cereri", "MembruID1", T::Long, 0, PasBaza},
    {"Cereri", "MembruID2", T::Long, 0, PasBaza},
    {"Cereri", "Stare", T::Byte, 0, PasBaza},
    {"Cereri", "NrMembrii", T::Integer, 0, PasBaza},
    {"Cereri", "Salar", T::Byte, 0, PasBaza},
    {"Cereri", "Cuantum", T::Currency, 0, PasBaza},
    {"Cereri", "TipCerere", T::Byte, 0, PasBaza},
    {"Cereri", "CentralizatorID", T::Long, 0, PasBaza},
    {"Cereri", "SesiuneID", T::Long, 0, PasBaza},
    {"Cereri", "DataCurenta", T::Date, 0, PasBaza},
    {"Cereri", "TipID", T::Long, 0, PasBaza},
    {"Cereri", "MotivStare", T::Text, 50, 4},
    {"Cereri", "DataStare", T::Date, 0, 4},
    {"Cereri", "VenitTotal", T::Currency, 0, 4},
    {"Cereri", "VenitpeMembru", T::Currency, 0, 4},
    {"Cereri", "VenitMinim", T::Currency, 0, 4},
    {"Cereri", "Plata", T::Currency, 0, 4},
    {"Cereri", "NrOreTeoretic", T::Single, 0, 4},
    {"Cereri", "NrOreLucrate", T::Single, 0, 4},
    {"Cereri", "DePlata", T::Currency, 0, 4},
    {"Cereri", "NrLucratori", T::Byte, 0, 4},
    {"Cereri", "ReprLegal", T::Byte, 0, 4},
    {"Cereri", "ModPlata", T::Byte, 0, 4},
    {"Cereri", "NumeTitularCont", T::Text, 34, 4},
    {"Cereri", "Cont", T::Text, 32, 4},
    {"Cereri", "Banca", T::Text, 30, 4},
    {"Cereri", "Gospodarire", T::Byte, 0, 4},
    {"Cereri", "GospodLoc", T::Byte, 0, 4},
    {"Cereri", "RegimJuridLoc", T::Byte, 0, 4},
    {"Cereri", "TipIncalzire", T::Byte, 0, 4},
    {"Cereri", "TipLocuinta", T::Byte, 0, 4},
    {"Cereri", "Bife", T::Text, 30, 4},

    {"CereriMembrii", "CerereID", T::Long, 0, PasBaza},
    {"CereriMembrii", "MembruID", T::Long, 0, PasBaza},
    {"CereriMembrii", "RudenieID", T::Byte, 0, PasBaza},
    {"CereriMembrii", "OcupatieID", T::Byte, 0, PasBaza},
    {"CereriMembrii", "CetatenieID", T::Byte, 0, 6},
    {"CereriMembrii", "TaraCetatenie", T::Text, 30, 6},
    {"CereriMembrii", "ResedintaID", T::Byte, 0, 6},
    {"CereriMembrii", "LocResedinta", T::Text, 30, 6},
    {"CereriMembrii", "TaraResedinta", T::Text, 30, 6},
    {"CereriMembrii", "StCivila", T::Text, 30, 6},
    {"CereriMembrii", "Studii", T::Byte, 0, 6},
    {"CereriMembrii", "DrAsSociala", T::Byte, 0, 6},
    {"CereriMembrii", "LucreazaAfara", T::Boolean, 0, 6},
    {"CereriMembrii", "UScolara", T::Text, 50, 6},
    {"CereriMembrii", "Clasa", T::Text, 30, 6},
    {"CereriMembrii", "RealizeazaVenit", T::Boolean, 0, 6},
    {"CereriMembrii", "Stare", T::Byte, 0, 6},
    {"CereriMembrii", "MotivStare", T::Text, 30, 6},
    {"CereriMembrii", "DataStare", T::Date, 0, 6},
    {"CereriMembrii", "Scutit", T::Boolean, 0, 6},
    {"CereriMembrii", "Lucrator", T::Boolean, 0, 6},

    {"Membrii", "MembruID", T::Long, 0, PasBaza},
    {"Membrii", "Nume", T::Text, 50, PasBaza},
    {"Membrii", "Prenume", T::Text, 50, PasBaza},
    {"Membrii", "CNP", T::Text, 13, PasBaza},
    {"Membrii", "SerieBI", T::Text, 10, PasBaza},
    {"Membrii", "NrBI", T::Text, 10, PasBaza},
    {"Membrii", "Eliberat", T::Text, 30, 7},
    {"Membrii", "DataElib", T::Date, 0, 7},
    {"Membrii", "Politie", T::Text, 50, 7},
    {"Membrii", "TipAct", T::Byte, 0, 7},

    {"Dispozitii", "DispozitieID", T::Long, 0, PasBaza},
    {"Dispozitii", "CerereID", T::Long, 0, PasBaza},
    {"Dispozitii", "NrDisp", T::Long, 0, PasBaza},
    {"Dispozitii", "DataDisp", T::Date, 0, PasBaza},
    {"Dispozitii", "DinData", T::Date, 0, PasBaza},
    {"Dispozitii", "Actiune", T::Byte, 0, PasBaza},
    {"Dispozitii", "Cuantum", T::Currency, 0, PasBaza},
    {"Dispozitii", "BeneficiarID", T::Long, 0, PasBaza},
    {"Dispozitii", "NumeTitularVechi", T::Text, 50, 8},
    {"Dispozitii", "TipDomiciliu", T::Byte, 0, PasBaza},
    {"Dispozitii", "Motiv", T::Text, 255, PasBaza},
    {"Dispozitii", "An", T::Integer, 0, PasBaza},
    {"Dispozitii", "Luna", T::Byte, 0, PasBaza},
    {"Dispozitii", "TipPlata", T::Byte, 0, 8},
    {"Dispozitii", "Locplata", T::Text, 50, 8},
    {"Dispozitii", "PerioadaPlata", T::Text, 50, 8},
    {"Dispozitii", "DataStop", T::Date, 0, 8},

    {"Anchete", "AnchetaID", T::Long, 0, PasBaza},
    {"Anchete", "CerereID", T::Long, 0, PasBaza},
    {"Anchete", "Intocmitor", T::Text, 50, PasBaza},
    {"Anchete", "DataAncheta", T::Date, 0, PasBaza},
    {"Anchete", "TipLocuinta", T::Byte, 0, PasBaza},
    {"Anchete", "RegimJuridic", T::Byte, 0, PasBaza},
    {"Anchete", "NrCamere", T::Single, 0, PasBaza},
    {"Anchete", "SuprUtila", T::Single, 0, PasBaza},
    {"Anchete", "Bunuri", T::Text, 255, PasBaza},
    {"Anchete", "Igiena", T::Text, 255, PasBaza},
    {"Anchete", "Incalzire", T::Byte, 0, PasBaza},
    {"Anchete", "TipLocuire", T::Byte, 0, PasBaza},
    {"Anchete", "TipDetinere", T::Byte, 0, PasBaza},
    {"Anchete", "Cladiri", T::Text, 50, PasBaza},
    {"Anchete", "Spatii", T::Text, 50, PasBaza},
    {"Anchete", "AlteBunuri", T::Text, 50, PasBaza},
    {"Anchete", "Teren1", T::Text, 50, PasBaza},
    {"Anchete", "Teren2", T::Text, 50, PasBaza},
    {"Anchete", "Teren3", T::Text, 50, PasBaza},
    {"Anchete", "Supr1", T::Single, 0, PasBaza},
    {"Anchete", "Supr2", T::Single, 0, PasBaza},
    {"Anchete", "Supr3", T::Single, 0, PasBaza},
    {"Anchete", "StareSanatate", T::Text, 50, PasBaza},
    {"Anchete", "Nevoi", T::Text, 50, PasBaza},
    {"Anchete", "Aspecte", T::Text, 50, PasBaza},
    {"Anchete", "Propunere", T::Text, 50, PasBaza},
    {"Anchete", "Optiune", T::Byte, 0, PasBaza},
    {"Anchete", "Neacordare", T::Text, 50, PasBaza},

    {"Strazi", "StradaID", T::Long, 0, PasBaza},
    {"Strazi", "Denumire", T::Text, 50, PasBaza},
    {"Strazi", "LocalitateID", T::Long, 0, PasBaza},

    {"Judete", "JudetID", T::Long, 0, PasBaza},
    {"Judete", "Denumire", T::Text, 50, PasBaza},

    {"Localitati", "LocalitateID", T::Long, 0, PasBaza},
    {"Localitati", "Denumire", T::Text, 50, PasBaza},

    {"Barem", "NrPers", T::Byte, 0, PasBaza},
    {"Barem", "Barem", T::Currency, 0, PasBaza},
    {"Barem", "PerPers", T::Currency, 0, PasBaza},
    {"Barem", "BaremPerPers", T::Currency, 0, PasBaza},

    {"StatePlata", "An", T::Integer, 0, PasBaza},
    {"StatePlata", "Luna", T::Byte, 0, PasBaza},
    {"StatePlata", "ProcSanatate", T::Single, 0, PasBaza},

    {"Centralizatoare", "CentralizatorID", T::Long, 0, PasBaza},
    {"Centralizatoare", "Denumire", T::Text, 30, PasBaza},
    {"Centralizatoare", "Data", T::Date, 0, PasBaza},
    {"Centralizatoare", "Tip", T::Byte, 0, PasBaza},

    {"Venituri", "CerereID", T::Long, 0, 9},
    {"Venituri", "CodVenit", T::Byte, 0, 9},
    {"Venituri", "Valoare", T::Currency, 0, 9},

    {"Locuinte", "CerereID", T::Long, 0, 10},
    {"Locuinte", "Cod", T::Byte, 0, 10},
    {"Locuinte", "NrCamere", T::Byte, 0, 10},
    {"Locuinte", "Suprafata", T::Single, 0, 10},

    {"Bife", "NrBifa", T::Byte, 0, 11},
    {"Bife", "Denumire", T::Text, 255, 11},

    {"ListaVenituri", "CodVenit", T::Byte, 0, 12},
    {"ListaVenituri", "Denumire", T::Memo, 0, 12},

    {"Adeverinte", "AdevID", T::Long, 0, 13},
    {"Adeverinte", "CerereID", T::Long, 0, 13},
    {"Adeverinte", "MembruID", T::Long, 0, 13},
    {"Adeverinte", "TipAdeverinta", T::Byte, 0, 13},
    {"Adeverinte", "NrAdev", T::Text, 10, 13},
    {"Adeverinte", "DataAdeverinta", T::Date, 0, 13},
    {"Adeverinte", "DataExpAdev", T::Date, 0, 13},
    {"Adeverinte", "DataDepunerii", T::Date, 0, 13},

    {"IstoricCereri", "CerereID", T::Long, 0, 14},
    {"IstoricCereri", "Tranzactie", T::Byte, 0, 14},
    {"IstoricCereri", "DataTranzactie", T::Date, 0, 14},
    {"IstoricCereri", "MotivTranzactie", T::Text, 255, 14},

    {"Politii", "PolitiaID", T::Long, 0, 15},
    {"Politii", "Denumire", T::Text, 50, 15},
    {"Politii", "LocalitateID", T::Long, 0, 15},

    {"Scoli", "ScoalaID", T::Long, 0, 16},
    {"Scoli", "Denumire", T::Text, 50, 16},
    {"Scoli", "LocalitateID", T::Long, 0, 16},

    {"Motive", "MotivID", T::Long, 0, 17},
    {"Motive", "Denumire", T::Text, 50, 17},
};

// The identifiers were 16-bit Integer until the upgrade widened them; the columns above carry
// their current type.
const LargireSchema identificatoriSchema[] = {
    {"Familii", "FamilieID"},
    {"Cereri", "CerereID"},
    {"Cereri", "FamilieID"},
    {"Cereri", "MembruID1"},
    {"Cereri", "MembruID2"},
    {"Cereri", "CentralizatorID"},
    {"Cereri", "SesiuneID"},
    {"Cereri", "TipID"},
    {"CereriMembrii", "CerereID"},
    {"CereriMembrii", "MembruID"},
    {"Membrii", "MembruID"},
    {"Dispozitii", "DispozitieID"},
    {"Dispozitii", "CerereID"},
    {"Dispozitii", "BeneficiarID"},
    {"Anchete", "AnchetaID"},
    {"Anchete", "CerereID"},
    {"Strazi", "StradaID"},
    {"Strazi", "LocalitateID"},
    {"Judete", "JudetID"},
    {"Localitati", "LocalitateID"},
    {"Centralizatoare", "CentralizatorID"},
    {"Venituri", "CerereID"},
    {"Locuinte", "CerereID"},
    {"Adeverinte", "CerereID"},
    {"Adeverinte", "MembruID"},
    {"IstoricCereri", "CerereID"},
    {"Politii", "PolitiaID"},
    {"Politii", "LocalitateID"},
    {"Scoli", "ScoalaID"},
    {"Scoli", "LocalitateID"},
    {"Motive", "MotivID"},
};

// The columns that lists, the save and the delete look rows up by.
const IndexSchema indexuriSchema[] = {
    {"IdxMembriiCNP", "Membrii", "CNP", PasIndexuri},
    {"IdxCereriMembriiCerereID", "CereriMembrii", "CerereID", PasIndexuri},
    {"IdxCereriMembriiMembruID", "CereriMembrii", "MembruID", PasIndexuri},
    {"IdxAdeverinteCerereID", "Adeverinte", "CerereID", PasIndexuri},
    {"IdxAdeverinteMembruID", "Adeverinte", "MembruID", PasIndexuri},
    {"IdxVenituriCerereID", "Venituri", "CerereID", PasIndexuri},
    {"IdxLocuinteCerereID", "Locuinte", "CerereID", PasIndexuri},
    {"IdxDispozitiiCerereID", "Dispozitii", "CerereID", PasIndexuri},
    {"IdxAncheteCerereID", "Anchete", "CerereID", PasIndexuri},
};

// The relations of step 0 carry the delete of an application from its family row to every row
// that belongs to it; the upgrade adds the four of the newer tables.
const RelatieSchema relatiiSchema[] = {
    {"FamiliiCereri", "Familii", "FamilieID", "Cereri", "FamilieID", PasBaza},
    {"CereriCereriMembrii", "Cereri", "CerereID", "CereriMembrii", "CerereID", PasBaza},
    {"CereriDispozitii", "Cereri", "CerereID", "Dispozitii", "CerereID", PasBaza},
    {"CereriAnchete", "Cereri", "CerereID", "Anchete", "CerereID", PasBaza},
    {"CereriVenituri", "Cereri", "CerereID", "Venituri", "CerereID", 9},
    {"CereriLocuinte", "Cereri", "CerereID", "Locuinte", "CerereID", 10},
    {"CereriAdeverinte", "Cereri", "CerereID", "Adeverinte", "CerereID", 13},
    {"MembriiAdeverinte", "Membrii", "MembruID", "Adeverinte", "MembruID", 13},
};

}  // namespace

// The accessors expose the static arrays without copying them; the spans stay valid for the whole
// run because the arrays have static storage.
std::span<const TabelaSchema> tabele() { return tabeleSchema; }
std::span<const ColoanaSchema> coloane() { return coloaneSchema; }
std::span<const RelatieSchema> relatii() { return relatiiSchema; }
std::span<const LargireSchema> identificatori() { return identificatoriSchema; }
std::span<const IndexSchema> indexuri() { return indexuriSchema; }

// Answers with the declared type once the identifiers step has run. Before that step, any column
// listed in identificatoriSchema, matched by table and field text rather than by pointer, is
// reported as Integer. For example, Cereri.CerereID gives Integer at step 13 and Long at step 19,
// while Cereri.Cuantum gives Currency at every step.
db::FieldType tipLaPasul(const ColoanaSchema& coloana, int pas) {
    // Steps at or past PasIdentificatori skip the lookup entirely, and so does the INT_MAX that
    // CreeazaSchemaCompleta passes.
    if (pas >= PasIdentificatori) return coloana.tip;
    for (const LargireSchema& l : identificatoriSchema)
        if (qstrcmp(l.tabela, coloana.tabela) == 0 && qstrcmp(l.camp, coloana.nume) == 0) return db::FieldType::Integer;
    // Reached below step 19 by every column that is not an identifier, such as Familii.Judet or
    // Cereri.Stare, which keep their declared type.
    return coloana.tip;
}

namespace {

// Builds the schema as of step panaLaPasul: an entry takes part when its step is not above that
// bound, so 0 gives the base schema and INT_MAX gives every entry. Relations and indexes refer to
// tables by name, so they are created only after the table loop has finished.
void creeaza(db::Database& BazaDate, int panaLaPasul) {
    for (const TabelaSchema& tabela : tabeleSchema) {
        // A table of a later step is skipped, and with it all its columns, because columns are
        // gathered only inside the loop of an included table.
        if (tabela.pas > panaLaPasul) continue;
        // The column list is rebuilt for each table; every table here has at least one column at
        // its own step, so no table is created empty.
        std::vector<db::FieldDef> campuri;
        // Scans the whole column array for each table and keeps array order, so the created field
        // order follows coloaneSchema. The names are ASCII, which fromLatin1 carries over
        // unchanged.
        for (const ColoanaSchema& c : coloaneSchema) {
            if (c.pas <= panaLaPasul && qstrcmp(c.tabela, tabela.nume) == 0)
                campuri.push_back({QString::fromLatin1(c.nume), tipLaPasul(c, panaLaPasul), c.marime});
        }
        // A null cheie becomes an empty QString, which is what createTable receives for a table
        // without a unique key.
        BazaDate.createTable(QString::fromLatin1(tabela.nume), campuri,
                             tabela.cheie ? QString::fromLatin1(tabela.cheie) : QString());
    }
    // Relations follow the same step filter: at step 0 only the four Familii and Cereri links
    // exist, and the four to Venituri, Locuinte and Adeverinte appear at steps 9, 10 and 13.
    for (const RelatieSchema& r : relatiiSchema) {
        if (r.pas > panaLaPasul) continue;
        // The relation is built from its five names only, unlike CreeazaRelatia, which also passes
        // two true flags.
        BazaDate.createRelation({QString::fromLatin1(r.nume), QString::fromLatin1(r.tabela),
                                 QString::fromLatin1(r.camp), QString::fromLatin1(r.tabelaStraina),
                                 QString::fromLatin1(r.campStrain)});
    }
    // Every index belongs to PasIndexuri (20), so the base schema and any build up to step 19 have
    // none, while CreeazaSchemaCompleta gets all nine.
    for (const IndexSchema& i : indexuriSchema) {
        if (i.pas > panaLaPasul) continue;
        BazaDate.createIndex(QString::fromLatin1(i.nume), QString::fromLatin1(i.tabela), QString::fromLatin1(i.camp));
    }
}

}  // namespace

// Step 0 only: identifiers stay Integer and no index is created. This is the schema that
// CreeazaBazaDeStart builds before it calls ActualizareBD.
void CreeazaSchemaDeBaza(db::Database& BazaDate) { creeaza(BazaDate, PasBaza); }

// INT_MAX admits every table, column, relation and index, and every column gets its declared type,
// with the identifiers already Long.
void CreeazaSchemaCompleta(db::Database& BazaDate) { creeaza(BazaDate, std::numeric_limits<int>::max()); }

// For example, pas 13 yields the base tables plus Venituri through Adeverinte, with identifiers
// still Integer and no indexes; a negative pas creates nothing, since every step is at least 0.
void CreeazaSchemaPanaLaPasul(db::Database& BazaDate, int pas) { creeaza(BazaDate, pas); }

}  // namespace core::schema
