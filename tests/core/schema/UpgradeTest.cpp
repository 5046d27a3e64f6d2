/*
 * Drives ActualizareBD over databases shaped like older ones and checks the result against the
 * schema tables. Every table must have the columns coloane() gives at the last step, every
 * relation and index must exist, and the seeded tables must be filled. A second run on an upgraded
 * database must change nothing and show nothing. Other cases first plant older shapes: old income
 * columns, renamed member columns, an orphan row or 16-bit identifiers. They then check that the
 * data comes through and that a failing step reports and lets later steps run. An out-of-range sum
 * must instead stop the upgrade.
 */
#include "SchemaFixture.h"
#include "support/ScriptedPrompts.h"
#include "core/routines/SumaPreaMare.h"
#include "core/schema/Seeds.h"
#include "core/schema/Upgrade.h"
#include "platform/db/Query.h"
#include "platform/db/Currency.h"
#include "platform/db/RecordSet.h"

#include <limits>

using core::schema::ActualizareBD;
using core::schema::CreeazaSchemaDeBaza;
using schema_test::campuriAsteptate;
using schema_test::campuriDinBaza;
using testing_support::ScriptedPrompts;

namespace {

class UpgradeTest : public schema_test::SchemaTest {
protected:
    // Upgrades with both seed files present: the two seeded tables start empty.
    void actualizeazaBazaNoua() {
        // The seeds must be in the folder before the upgrade, which loads them. Both tables start
        // empty, hence the two count messages.
        copiazaAmbeleSeed();
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("In tabela ListaVenituri exista 0 randuri"))
            .expectMessage(QStringLiteral("In tabela Bife exista 0 randuri"));
        ActualizareBD(*bd, folder());
    }

    // For each table in tabele() order, one entry holds its field descriptions and one its row
    // count, so any changed column or count makes two snapshots differ.
    QStringList instantaneu() {
        QStringList s;
        for (const auto& t : core::schema::tabele()) {
            const QString tabela = QString::fromLatin1(t.nume);
            s << tabela + QStringLiteral(": ") + campuriDinBaza(*bd, tabela).join(u',');
            s << QString::number(numara(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tabela)));
        }
        return s;
    }

    void adaugaCerere(int id) {
        // The family row goes in first, so the application's FamilieID has a row to refer to once
        // the relations exist. Both rows take the same id.
        bd->execute(QStringLiteral("INSERT INTO Familii (FamilieID) VALUES (?)"), {id});
        bd->execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID) VALUES (?, ?)"), {id, id});
    }
};

TEST_F(UpgradeTest, BringsTheBaseSchemaToTheFullSchemaWithItsRelations) {
    CreeazaSchemaDeBaza(*bd);
    // Starting from the base schema, the upgrade must reach exactly the columns campuriAsteptate
    // derives for each table.
    actualizeazaBazaNoua();

    for (const auto& t : core::schema::tabele()) {
        const QString tabela = QString::fromLatin1(t.nume);
        ASSERT_TRUE(bd->tableExists(tabela)) << t.nume;
        EXPECT_EQ(campuriDinBaza(*bd, tabela), campuriAsteptate(tabela)) << t.nume;
    }
    for (const auto& r : core::schema::relatii()) EXPECT_TRUE(bd->relationExists(QString::fromLatin1(r.nume))) << r.nume;

    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM ListaVenituri")), 80);
    EXPECT_EQ(numara(QStringLiteral("SELECT MIN(CodVenit) FROM ListaVenituri")), 1);
    EXPECT_EQ(numara(QStringLiteral("SELECT MAX(CodVenit) FROM ListaVenituri")), 80);
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM Bife")), 29);
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM DateGen")), 12);
    EXPECT_EQ(bd->scalar(QStringLiteral("SELECT Continut FROM DateGen WHERE Tip = 30 AND DataID = 4")).toString(),
              QStringLiteral("medicala (pt scutire de munca)"));
    EXPECT_EQ(bd->scalar(QStringLiteral("SELECT Denumire FROM ListaVenituri WHERE CodVenit = 9")).toString(),
              QStringLiteral("Indemnizatia de somajsi/sau venit lunar de completare"));

    // The whole schema built at once, as other tests use it, is the same.
    auto complet = db::Database::create(cale(QStringLiteral("complet.mdb")));
    // Building the full schema in one call must give the same fields and relations as the
    // step-by-step upgrade.
    core::schema::CreeazaSchemaCompleta(*complet);
    for (const auto& t : core::schema::tabele()) {
        const QString tabela = QString::fromLatin1(t.nume);
        EXPECT_EQ(campuriDinBaza(*complet, tabela), campuriDinBaza(*bd, tabela)) << t.nume;
    }
    for (const auto& r : core::schema::relatii()) EXPECT_TRUE(complet->relationExists(QString::fromLatin1(r.nume))) << r.nume;
}

TEST_F(UpgradeTest, SecondRunChangesNothingAndShowsNothing) {
    CreeazaSchemaDeBaza(*bd);
    actualizeazaBazaNoua();
    // The snapshot is taken after the first upgrade. The silent prompt script and the equal
    // snapshot show the second run found nothing to do.
    const QStringList inainte = instantaneu();
    {
        ScriptedPrompts niciunMesaj;
        ActualizareBD(*bd, folder());
    }
    EXPECT_EQ(instantaneu(), inainte);
}

TEST_F(UpgradeTest, OldIncomeFieldsAreSummedIntoTheTotalOnceAndRemoved) {
    CreeazaSchemaDeBaza(*bd);
    // Four old currency fields are added to the base Cereri to look like an older database;
    // PlataNatura is never filled.
    for (const char* camp : {"VenitPermanent", "VenitVanzari", "VenitAlte", "PlataNatura"})
        bd->addField(QStringLiteral("Cereri"), {QString::fromLatin1(camp), db::FieldType::Currency, 0});
    struct Caz {
        int id;
        QVariant permanent, vanzari, alte;
        db::Currency total;
    };
    const auto bani = [](int64_t raw) { return QVariant::fromValue(db::Currency::fromRaw(raw)); };
    // Totals are the sums of the non-null fields in raw units. Case 1 is 1005000 + 200000 =
    // 1205000 with VenitAlte null, and case 3 is 12345 + 20000 + 30000 = 62345. Case 2, all null,
    // expects a default Currency.
    const std::vector<Caz> cazuri = {
        {1, bani(1005000), bani(200000), QVariant(), db::Currency::fromRaw(1205000)},
        {2, QVariant(), QVariant(), QVariant(), db::Currency()},
        {3, bani(12345), bani(20000), bani(30000), db::Currency::fromRaw(62345)},
    };
    for (const Caz& c : cazuri) {
        adaugaCerere(c.id);
        bd->execute(QStringLiteral("UPDATE Cereri SET VenitPermanent = ?, VenitVanzari = ?, VenitAlte = ? WHERE CerereID = ?"),
                    {c.permanent, c.vanzari, c.alte, c.id});
    }

    copiazaAmbeleSeed();
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("3 cereri calculate"))
            .expectMessage(QStringLiteral("In tabela ListaVenituri exista 0 randuri"))
            .expectMessage(QStringLiteral("In tabela Bife exista 0 randuri"));
        ActualizareBD(*bd, folder());
        // The computed count comes before the seed messages, so the income step runs ahead of the
        // seed loading.
        ASSERT_EQ(prompts.seen().size(), 3u);
        EXPECT_EQ(prompts.seen()[0].text, QStringLiteral("3 cereri calculate"));
    }
    for (const Caz& c : cazuri) {
        db::RecordSet rs(*bd, QStringLiteral("SELECT VenitTotal FROM Cereri WHERE CerereID = ?"), {c.id});
        EXPECT_EQ(db::Currency::fromVariant(rs.value(QStringLiteral("VenitTotal"))), c.total) << c.id;
    }
    // All four old fields are gone afterwards, PlataNatura included, and Cereri then has exactly
    // the expected columns.
    for (const char* camp : {"VenitPermanent", "VenitVanzari", "VenitAlte", "PlataNatura"})
        EXPECT_FALSE(bd->fieldExists(QStringLiteral("Cereri"), QString::fromLatin1(camp))) << camp;
    EXPECT_EQ(campuriDinBaza(*bd, QStringLiteral("Cereri")), campuriAsteptate(QStringLiteral("Cereri")));

    // A total the clerk changes afterwards is never recomputed.
    bd->execute(QStringLiteral("UPDATE Cereri SET VenitTotal = ? WHERE CerereID = 1"), {bani(70000)});
    {
        // With no old fields left, no total is computed and no message shown, so application 1
        // keeps the 70000 set by hand.
        ScriptedPrompts niciunMesaj;
        ActualizareBD(*bd, folder());
    }
    EXPECT_EQ(db::Currency::fromVariant(bd->scalar(QStringLiteral("SELECT VenitTotal FROM Cereri WHERE CerereID = 1"))),
              db::Currency::fromRaw(70000));
}

TEST_F(UpgradeTest, FailedRemovalOfAnOldIncomeFieldKeepsTheTotalsAsTheyWere) {
    CreeazaSchemaDeBaza(*bd);
    for (const char* camp : {"VenitPermanent", "VenitVanzari", "VenitAlte"})
        bd->addField(QStringLiteral("Cereri"), {QString::fromLatin1(camp), db::FieldType::Currency, 0});
    adaugaCerere(1);
    // Application 1 holds 100 and 5 units in the old fields, with VenitVanzari left null.
    bd->execute(QStringLiteral("UPDATE Cereri SET VenitPermanent = ?, VenitAlte = ? WHERE CerereID = 1"),
                {QVariant::fromValue(db::Currency::fromUnits(100)), QVariant::fromValue(db::Currency::fromUnits(5))});
    // Something else in the database still names VenitAlte, so it cannot be removed.
    bd->execute(QStringLiteral("CREATE VIEW TineVenitAlte AS SELECT VenitAlte FROM Cereri"));

    copiazaAmbeleSeed();
    {
        ScriptedPrompts prompts;
        // Removing VenitAlte fails and is reported in this exact text. The totals of this step are
        // not kept, and VenitPermanent stays, so the step can run again later.
        prompts.expectMessage(QStringLiteral("Eroare in DeleteField la tabela: Cereri, campul: VenitAlte\n"))
            .expectMessage(QStringLiteral("In tabela ListaVenituri exista 0 randuri"))
            .expectMessage(QStringLiteral("In tabela Bife exista 0 randuri"));
        ActualizareBD(*bd, folder());
    }
    EXPECT_TRUE(bd->fieldExists(QStringLiteral("Cereri"), QStringLiteral("VenitPermanent")));
    EXPECT_TRUE(bd->scalar(QStringLiteral("SELECT VenitTotal FROM Cereri WHERE CerereID = 1")).isNull());
    EXPECT_TRUE(bd->fieldExists(QStringLiteral("CereriMembrii"), QStringLiteral("Lucrator")));  // the upgrade went on

    // With the view gone, the step runs again. Only the computed count is shown, because the
    // seeded tables are already full.
    bd->execute(QStringLiteral("DROP VIEW TineVenitAlte"));
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("1 cereri calculate"));
        ActualizareBD(*bd, folder());
    }
    EXPECT_FALSE(bd->fieldExists(QStringLiteral("Cereri"), QStringLiteral("VenitPermanent")));
    // The 100 and 5 units from before add up to 105.
    EXPECT_EQ(db::Currency::fromVariant(bd->scalar(QStringLiteral("SELECT VenitTotal FROM Cereri WHERE CerereID = 1"))),
              db::Currency::fromUnits(105));
}

// An old income total past the range of an amount stops the upgrade with the range error (the
// start-up shows it), before any total is kept: the three old fields and their amounts stay, the
// totals already added are taken back and the steps after it wait. Once the amount is mended the
// next start runs the step and the rest.
TEST_F(UpgradeTest, AnOldIncomeTotalPastTheRangeStopsTheUpgradeKeepingTheOldFieldsAndTotals) {
    CreeazaSchemaDeBaza(*bd);
    for (const char* camp : {"VenitPermanent", "VenitVanzari", "VenitAlte"})
        bd->addField(QStringLiteral("Cereri"), {QString::fromLatin1(camp), db::FieldType::Currency, 0});
    const auto bani = [](int64_t raw) { return QVariant::fromValue(db::Currency::fromRaw(raw)); };
    const int64_t maxim = std::numeric_limits<int64_t>::max();
    copiazaAmbeleSeed();
    // The first application adds up; the second passes the range by one ten-thousandth, in its
    // last field or already in its first two.
    for (const QVariant& alte : {bani(1), QVariant()}) {
        SCOPED_TRACE(alte.isNull() ? "past the range in the first two fields" : "past the range in the last field");
        // Both tables are emptied, so each pass starts with just applications 1 and 2.
        bd->execute(QStringLiteral("DELETE FROM Cereri"));
        bd->execute(QStringLiteral("DELETE FROM Familii"));
        adaugaCerere(1);
        adaugaCerere(2);
        bd->execute(QStringLiteral("UPDATE Cereri SET VenitPermanent = ?, VenitVanzari = ? WHERE CerereID = 1"),
                    {bani(10000), bani(20000)});
        // With alte set to 1, (maxim - 1) + 1 reaches maxim and the last +1 passes it. With alte
        // null, (maxim - 1) + 2 passes it already.
        bd->execute(QStringLiteral("UPDATE Cereri SET VenitPermanent = ?, VenitVanzari = ?, VenitAlte = ? WHERE CerereID = 2"),
                    {bani(maxim - 1), alte.isNull() ? bani(2) : bani(1), alte});
        // The old fields of every application as text, in id order, to show that the stopped run
        // leaves them untouched.
        const auto venituriVechi = [this] {
            QStringList randuri;
            db::Query q(*bd, QStringLiteral("SELECT CerereID, VenitPermanent, VenitVanzari, VenitAlte FROM Cereri "
                                            "ORDER BY CerereID"));
            q.exec();
            while (q.next()) {
                QStringList valori;
                for (int i = 0; i < 4; ++i) valori << q.value(i).toString();
                randuri << valori.join(u'|');
            }
            return randuri;
        };
        const QStringList inainte = venituriVechi();
        ASSERT_EQ(inainte.size(), 2);
        {
            ScriptedPrompts niciunMesaj;
            // The range error leaves ActualizareBD as a SumaPreaMare exception with no prompt.
            // Application 1, whose sum fits, gets no total either.
            EXPECT_THROW(ActualizareBD(*bd, folder()), core::SumaPreaMare);
        }
        EXPECT_EQ(venituriVechi(), inainte);
        EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM Cereri WHERE VenitTotal IS NOT NULL")), 0);
        EXPECT_FALSE(bd->fieldExists(QStringLiteral("CereriMembrii"), QStringLiteral("Lucrator")));  // stopped
    }

    // The rows of the second pass remain, with VenitAlte null. Setting VenitVanzari to 1 makes
    // (maxim - 1) + 1 = maxim, which fits exactly.
    bd->execute(QStringLiteral("UPDATE Cereri SET VenitVanzari = ? WHERE CerereID = 2"), {bani(1)});
    {
        ScriptedPrompts prompts;
        // The seed messages appear now because the stopped runs never reached the seed loading.
        prompts.expectMessage(QStringLiteral("2 cereri calculate"))
            .expectMessage(QStringLiteral("In tabela ListaVenituri exista 0 randuri"))
            .expectMessage(QStringLiteral("In tabela Bife exista 0 randuri"));
        ActualizareBD(*bd, folder());
    }
    EXPECT_EQ(db::Currency::fromVariant(bd->scalar(QStringLiteral("SELECT VenitTotal FROM Cereri WHERE CerereID = 1"))),
              db::Currency::fromRaw(30000));
    EXPECT_EQ(db::Currency::fromVariant(bd->scalar(QStringLiteral("SELECT VenitTotal FROM Cereri WHERE CerereID = 2"))),
              db::Currency::fromRaw(maxim));
    EXPECT_FALSE(bd->fieldExists(QStringLiteral("Cereri"), QStringLiteral("VenitPermanent")));
    EXPECT_TRUE(bd->fieldExists(QStringLiteral("CereriMembrii"), QStringLiteral("Lucrator")));
}

TEST_F(UpgradeTest, OlderMemberColumnsAreRenamedWithTheirContentsAndIncomeColumnsDropped) {
    CreeazaSchemaDeBaza(*bd);
    // The two member columns get the names of an older database, and four old income columns are
    // added, so the upgrade has renames and removals to do.
    bd->renameField(QStringLiteral("CereriMembrii"), QStringLiteral("RudenieID"), QStringLiteral("CodRudenie"));
    bd->renameField(QStringLiteral("CereriMembrii"), QStringLiteral("OcupatieID"), QStringLiteral("CodOcupatie"));
    for (const char* camp : {"CodVenit", "VenitPermanent", "CodVenitAlte", "VenitAlte"})
        bd->addField(QStringLiteral("CereriMembrii"), {QString::fromLatin1(camp), db::FieldType::Integer, 0});
    adaugaCerere(1);
    bd->execute(QStringLiteral("INSERT INTO Membrii (MembruID, CNP) VALUES (1, '1'), (2, '2')"));
    // The codes 1/2 and 6/9 are read back below to show that the rename carries each value across
    // unchanged.
    bd->execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, CodRudenie, CodOcupatie) VALUES "
                               "(1, 1, 1, 2), (1, 2, 6, 9)"));

    actualizeazaBazaNoua();

    EXPECT_FALSE(bd->fieldExists(QStringLiteral("CereriMembrii"), QStringLiteral("CodRudenie")));
    EXPECT_FALSE(bd->fieldExists(QStringLiteral("CereriMembrii"), QStringLiteral("CodOcupatie")));
    EXPECT_EQ(campuriDinBaza(*bd, QStringLiteral("CereriMembrii")), campuriAsteptate(QStringLiteral("CereriMembrii")));
    db::RecordSet rs(*bd, QStringLiteral("SELECT RudenieID, OcupatieID FROM CereriMembrii ORDER BY MembruID"));
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("RudenieID")).toInt(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("OcupatieID")).toInt(), 2);
    rs.MoveNext();
    EXPECT_EQ(rs.value(QStringLiteral("RudenieID")).toInt(), 6);  // older numbering kept for the maintenance tool
    EXPECT_EQ(rs.value(QStringLiteral("OcupatieID")).toInt(), 9);
}

TEST_F(UpgradeTest, ExistingPaymentPlaceInAnyCaseIsNotAddedAgain) {
    CreeazaSchemaDeBaza(*bd);
    // An upper-case LOCPLATA already exists; since names are compared regardless of case, the
    // upgrade must not add LocPlata beside it.
    bd->addField(QStringLiteral("Dispozitii"), {QStringLiteral("LOCPLATA"), db::FieldType::Text, 50});
    actualizeazaBazaNoua();
    int locuri = 0;
    for (const db::FieldInfo& f : bd->fields(QStringLiteral("Dispozitii")))
        locuri += f.name.compare(QStringLiteral("LocPlata"), Qt::CaseInsensitive) == 0;
    EXPECT_EQ(locuri, 1);
}

TEST_F(UpgradeTest, RelationRefusedForOrphanRowsShowsItsMessageAndTheUpgradeGoesOn) {
    CreeazaSchemaDeBaza(*bd);
    // This older Venituri has only CerereID and a row pointing at application 99, which does not
    // exist, so the relation to Cereri cannot be made.
    bd->createTable(QStringLiteral("Venituri"), {{QStringLiteral("CerereID"), db::FieldType::Integer, 0}});
    bd->execute(QStringLiteral("INSERT INTO Venituri (CerereID) VALUES (99)"));
    copiazaAmbeleSeed();
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Relatia CereriVenituri nu a putut fi creata. \n"))
            .expectMessage(QStringLiteral("In tabela ListaVenituri exista 0 randuri"))
            .expectMessage(QStringLiteral("In tabela Bife exista 0 randuri"));
        // The refused relation is reported, yet the upgrade still completes Venituri's columns and
        // creates the other relations, such as CereriLocuinte.
        ActualizareBD(*bd, folder());
    }
    EXPECT_FALSE(bd->relationExists(QStringLiteral("CereriVenituri")));
    EXPECT_TRUE(bd->relationExists(QStringLiteral("CereriLocuinte")));
    EXPECT_EQ(campuriDinBaza(*bd, QStringLiteral("Venituri")), campuriAsteptate(QStringLiteral("Venituri")));

    // Once the orphan is gone the next start creates it.
    bd->execute(QStringLiteral("DELETE FROM Venituri"));
    {
        // No orphan is left, so the relation is created now without any prompt.
        ScriptedPrompts niciunMesaj;
        ActualizareBD(*bd, folder());
    }
    EXPECT_TRUE(bd->relationExists(QStringLiteral("CereriVenituri")));
}

TEST_F(UpgradeTest, DeletingAFamilyCascadesToEveryRowOfItsApplication) {
    CreeazaSchemaDeBaza(*bd);
    actualizeazaBazaNoua();
    adaugaCerere(1);
    adaugaCerere(2);
    bd->execute(QStringLiteral("INSERT INTO Membrii (MembruID, CNP) VALUES (1, '1'), (2, '2')"));
    // Applications 1 and 2 each get one row in every table tied to an application; both Adeverinte
    // rows take AdevID 0.
    for (int cerere : {1, 2}) {
        const QVariantList p = {cerere};
        bd->execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID) VALUES (?, 1)"), p);
        bd->execute(QStringLiteral("INSERT INTO Dispozitii (DispozitieID, CerereID) VALUES (?, ?)"), {cerere, cerere});
        bd->execute(QStringLiteral("INSERT INTO Anchete (AnchetaID, CerereID) VALUES (?, ?)"), {cerere, cerere});
        bd->execute(QStringLiteral("INSERT INTO Venituri (CerereID, CodVenit) VALUES (?, 4)"), p);
        bd->execute(QStringLiteral("INSERT INTO Locuinte (CerereID, Cod) VALUES (?, 1)"), p);
        bd->execute(QStringLiteral("INSERT INTO Adeverinte (AdevID, CerereID, MembruID) VALUES (0, ?, 1)"), p);
    }

    // Deleting family 1 must remove application 1 and, through it, that application's rows in
    // every dependent table, while application 2's rows stay.
    bd->execute(QStringLiteral("DELETE FROM Familii WHERE FamilieID = 1"));

    for (const char* tabela : {"Cereri", "CereriMembrii", "Dispozitii", "Anchete", "Venituri", "Locuinte", "Adeverinte"}) {
        EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CerereID = 1").arg(QLatin1String(tabela))), 0)
            << tabela;
        EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CerereID = 2").arg(QLatin1String(tabela))), 1)
            << tabela;
    }
    // The cascade does not reach Membrii, so both members remain.
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM Membrii")), 2);
}

// An older database: 16-bit identifiers, a row in every table (the identifiers at the top of the
// 16-bit range, the relations between the rows in place). The upgrade widens the identifiers,
// keeps every row and relation, adds the indexes, and the widened columns take numbers past the
// old range.
TEST_F(UpgradeTest, SixteenBitIdentifiersBecomeThirtyTwoBitKeepingEveryRowAndRelation) {
    using core::schema::PasIdentificatori;
    // Builds the schema as it stood just before the identifier step and loads the seeds directly,
    // so the upgrade below has only the later steps to run.
    core::schema::CreeazaSchemaPanaLaPasul(*bd, PasIdentificatori - 1);
    copiazaAmbeleSeed();
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("In tabela ListaVenituri exista 0 randuri"))
            .expectMessage(QStringLiteral("In tabela Bife exista 0 randuri"));
        core::schema::IncarcaListaVenituri(*bd, folder());
        core::schema::IncarcaBife(*bd, folder());
        core::schema::IncarcaDateGen(*bd);
    }
    const auto esteIdentificator = [](const char* tabela, const char* camp) {
        for (const auto& l : core::schema::identificatori())
            if (qstrcmp(l.tabela, tabela) == 0 && qstrcmp(l.camp, camp) == 0) return true;
        return false;
    };
    for (const auto& t : core::schema::tabele()) {
        // Tables the seeds already filled are skipped. Every other table gets one row, with
        // identifier columns at 32767 so the rows point at one another, and other columns given a
        // plain value of their type.
        if (numara(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(t.nume))) > 0) continue;
        db::Database::Values rand;
        for (const auto& c : core::schema::coloane()) {
            if (qstrcmp(c.tabela, t.nume) != 0) continue;
            QVariant v;
            if (esteIdentificator(c.tabela, c.nume)) v = 32767;
            else if (c.tip == db::FieldType::Text || c.tip == db::FieldType::Memo) v = QStringLiteral("t");
            else if (c.tip == db::FieldType::Date) v = QDate(2008, 3, 14);
            else if (c.tip == db::FieldType::Currency) v = QVariant::fromValue(db::Currency::fromRaw(12345));
            else if (c.tip == db::FieldType::Boolean) v = true;
            else v = 7;
            rand.emplace_back(QString::fromLatin1(c.nume), v);
        }
        bd->insert(QString::fromLatin1(t.nume), rand);
    }
    // A number past the 16-bit range does not fit yet.
    try {
        // 40000 is beyond the 16-bit range, so this insert must throw NumericOverflow; reaching
        // ADD_FAILURE means it was accepted.
        bd->insert(QStringLiteral("Membrii"), {{QStringLiteral("MembruID"), 40000}});
        ADD_FAILURE() << "a 16-bit identifier took 40000";
    } catch (const db::DbException& e) {
        EXPECT_EQ(e.number(), db::JetError::NumericOverflow);
    }
    // Every row of every table, as stored.
    const auto randuri = [this] {
        QStringList r;
        for (const auto& t : core::schema::tabele()) {
            db::Query q(*bd, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QLatin1String(t.nume)));
            q.exec();
            while (q.next()) {
                QStringList campuri;
                // Each value is read through stored and each table in rowid order, so any changed
                // value or row order makes the lists differ.
                for (int i = 0; i < q.columnCount(); ++i) campuri << q.stored(i).toString();
                r << QString::fromLatin1(t.nume) + u':' + campuri.join(u'|');
            }
        }
        return r;
    };
    const QStringList inainte = randuri();
    // At least one row per table, so every table's contents take part in the comparison.
    ASSERT_GE(inainte.size(), int(core::schema::tabele().size()));

    {
        ScriptedPrompts niciunMesaj;
        // The seeded tables are already full, so the upgrade shows nothing.
        ActualizareBD(*bd, folder());
    }

    EXPECT_EQ(randuri(), inainte);
    for (const auto& t : core::schema::tabele()) {
        const QString tabela = QString::fromLatin1(t.nume);
        EXPECT_EQ(campuriDinBaza(*bd, tabela), campuriAsteptate(tabela)) << t.nume;
    }
    for (const auto& r : core::schema::relatii()) EXPECT_TRUE(bd->relationExists(QString::fromLatin1(r.nume))) << r.nume;
    for (const auto& i : core::schema::indexuri()) EXPECT_TRUE(bd->indexExists(QString::fromLatin1(i.nume))) << i.nume;
    // An empty foreign_key_check result means no row breaks a relation after the widening.
    EXPECT_EQ(bd->scalar(QStringLiteral("PRAGMA foreign_key_check")), QVariant());

    // Numbers past 32767 now fit, and the relations still carry a delete to every row.
    bd->insert(QStringLiteral("Membrii"), {{QStringLiteral("MembruID"), 40000}, {QStringLiteral("CNP"), QStringLiteral("2")}});
    // The new Adeverinte row ties application 32767 to member 40000. Every dependent table held
    // only rows of that application, so deleting family 32767 must empty them all, the new row
    // included.
    bd->insert(QStringLiteral("Adeverinte"), {{QStringLiteral("AdevID"), 0}, {QStringLiteral("CerereID"), 32767},
                                              {QStringLiteral("MembruID"), 40000}});
    bd->execute(QStringLiteral("DELETE FROM Familii WHERE FamilieID = 32767"));
    for (const char* tabela : {"Cereri", "CereriMembrii", "Dispozitii", "Anchete", "Venituri", "Locuinte", "Adeverinte"})
        EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))), 0) << tabela;

    // A second start finds nothing to do.
    const QStringList dupa = instantaneu();
    {
        // A second run after the widening must leave the snapshot exactly as it was.
        ScriptedPrompts niciunMesaj;
        ActualizareBD(*bd, folder());
    }
    EXPECT_EQ(instantaneu(), dupa);
}

}  // namespace
