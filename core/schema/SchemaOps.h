// Schema changes by name, as the upgrade uses them: each test reports presence and shows any
// error other than "not found"; deleting a field and creating a relation show their own error and
// let the upgrade go on; the other changes let their error pass to the caller.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QString>

namespace core::schema {

bool ExistaCamp(db::Database& BazaDate, const QString& tabela, const QString& camp);
// `zeroLength` is kept for the callers' sake: every text field accepts the empty text here.
void AdaugaCamp(db::Database& BazaDate, const QString& tabela, const QString& camp, db::FieldType tip,
                int marime, bool zeroLength, const QString& dupaCamp = {});
void RedenumesteCamp(db::Database& BazaDate, const QString& tabela, const QString& vechi, const QString& nou);
// False when the field could not be deleted (its message has been shown).
bool StergeCamp(db::Database& BazaDate, const QString& tabela, const QString& camp);
// The message that StergeCamp shows for a field that could not be deleted.
QString mesajStergeCamp(const QString& tabela, const QString& camp, const db::DbError& eroare);
bool ExistaTabela(db::Database& BazaDate, const QString& tabela);
void CreeazaTabela(db::Database& BazaDate, const QString& tabela, const QString& primulCamp, db::FieldType tip,
                   int marime);
bool ExistaRelatia(db::Database& BazaDate, const QString& relatia);
void CreeazaRelatia(db::Database& BazaDate, const QString& relatia, const QString& tabela, const QString& camp,
                    const QString& tabelaStraina, const QString& campStrain);

}  // namespace core::schema
