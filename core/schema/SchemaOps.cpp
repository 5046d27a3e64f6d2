/*
 * Wraps single schema changes on a db::Database. Presence tests go through existaDupaTest, which
 * turns a not-found error into a plain false and shows any other error before also answering
 * false. StergeCamp and CreeazaRelatia catch and show their own errors; the remaining changes let
 * any error pass to the caller.
 */
#include "core/schema/SchemaOps.h"

#include "platform/db/DbError.h"
#include "platform/ui/Prompts.h"

namespace core::schema {

namespace {

// The tests show an unexpected error as number, description and source with nothing between.
void aratEroareTest(const db::DbError& e) {
    // The three parts are joined with no separator, so the number runs straight into the
    // description.
    ui::message(QString::number(e.number) + e.description + e.source);
}

// Only these two engine codes count as absence; any other code is shown to the user.
bool esteAbsent(long numar) {
    // A missing table answers the field test the same way as a missing field.
    return numar == db::JetError::ItemNotFound || numar == db::JetError::TableNotFound;
}

// Runs a presence test; a failure other than the object's absence is shown, and either failure
// answers no.
template <typename Test>
bool existaDupaTest(Test test) {
    // Only db::DbException is caught here; any other exception thrown by the test reaches the
    // caller.
    try {
        return test();
    } catch (const db::DbException& e) {
        if (!esteAbsent(e.number())) aratEroareTest(e.error());
        return false;
    }
}

}  // namespace

bool ExistaCamp(db::Database& BazaDate, const QString& tabela, const QString& camp) {
    return existaDupaTest([&] {
        // The returned field is discarded: only whether the lookup throws matters.
        BazaDate.field(tabela, camp);
        return true;
    });
}

void AdaugaCamp(db::Database& BazaDate, const QString& tabela, const QString& camp, db::FieldType tip,
                int marime, bool /*zeroLength*/, const QString& dupaCamp) {
    // zeroLength is not forwarded, and an empty dupaCamp is passed on as given.
    BazaDate.addField(tabela, db::FieldDef{camp, tip, marime}, dupaCamp);
}

void RedenumesteCamp(db::Database& BazaDate, const QString& tabela, const QString& vechi, const QString& nou) {
    BazaDate.renameField(tabela, vechi, nou);
}

QString mesajStergeCamp(const QString& tabela, const QString& camp, const db::DbError& eroare) {
    return QStringLiteral("Eroare in DeleteField la tabela: ") + tabela + QStringLiteral(", campul: ") + camp + u'\n' +
           QString::number(eroare.number) + u' ' + eroare.description + u' ' + eroare.source;
}

bool StergeCamp(db::Database& BazaDate, const QString& tabela, const QString& camp) {
    try {
        BazaDate.dropField(tabela, camp);
        return true;
    } catch (const db::DbException& e) {
        ui::message(mesajStergeCamp(tabela, camp, e.error()));
        return false;
    }
}

bool ExistaTabela(db::Database& BazaDate, const QString& tabela) {
    return existaDupaTest([&] { return BazaDate.tableExists(tabela); });
}

void CreeazaTabela(db::Database& BazaDate, const QString& tabela, const QString& primulCamp, db::FieldType tip,
                   int marime) {
    // The table gets this single field and no unique key argument.
    BazaDate.createTable(tabela, {db::FieldDef{primulCamp, tip, marime}});
}

bool ExistaRelatia(db::Database& BazaDate, const QString& relatia) {
    return existaDupaTest([&] { return BazaDate.relationExists(relatia); });
}

void CreeazaRelatia(db::Database& BazaDate, const QString& relatia, const QString& tabela, const QString& camp,
                    const QString& tabelaStraina, const QString& campStrain) {
    try {
        // The two trailing true flags are set only here. A failure is shown with its number,
        // description and source, and the function then returns normally because nothing is
        // rethrown.
        BazaDate.createRelation({relatia, tabela, camp, tabelaStraina, campStrain, true, true});
    } catch (const db::DbException& e) {
        ui::message(QStringLiteral("Relatia ") + relatia + QStringLiteral(" nu a putut fi creata. ") + u'\n' +
                    QString::number(e.number()) + e.error().description + e.error().source);
    }
}

}  // namespace core::schema
