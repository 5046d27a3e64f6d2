// The database as data: every table, column and relation of the current schema, each marked with
// the upgrade step that adds it (0 when it comes with the shipped database). The base schema that
// a new installation starts from is what step 0 holds; the upgrade brings it the rest.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <span>

namespace core::schema {

inline constexpr int PasBaza = 0;  // comes with the shipped database
inline constexpr int PasIdentificatori = 19;  // the identifiers widened from 16 to 32 bits
inline constexpr int PasIndexuri = 20;        // the indexes of the looked-up columns

struct TabelaSchema {
    const char* nume;
    int pas;
    const char* cheie;  // unique key of a base table, or nullptr
};

// Columns of a table are listed in their final order.
struct ColoanaSchema {
    const char* tabela;
    const char* nume;
    db::FieldType tip;
    int marime;  // declared size of text fields, 0 for the others
    int pas;
};

struct RelatieSchema {
    const char* nume;
    const char* tabela;          // referenced side
    const char* camp;
    const char* tabelaStraina;   // the side that refers to it
    const char* campStrain;
    int pas;
};

// An identifier column: Integer (16-bit) until step PasIdentificatori made it Long.
struct LargireSchema {
    const char* tabela;
    const char* camp;
};

struct IndexSchema {
    const char* nume;
    const char* tabela;
    const char* camp;
    int pas;
};

std::span<const TabelaSchema> tabele();
std::span<const ColoanaSchema> coloane();
std::span<const RelatieSchema> relatii();
std::span<const LargireSchema> identificatori();
std::span<const IndexSchema> indexuri();

// The declared type of a column as it stood once step `pas` had run.
db::FieldType tipLaPasul(const ColoanaSchema& coloana, int pas);

// Creates the tables, keys and relations of step 0 in an empty database.
void CreeazaSchemaDeBaza(db::Database& BazaDate);

// Creates the whole current schema at once in an empty database, without rows: what the upgrade
// gives a base database, for tests that need the tables and not the upgrade.
void CreeazaSchemaCompleta(db::Database& BazaDate);

// The schema as it stood once step `pas` had run (tables, columns with their types of then,
// relations and indexes), for tests of the steps that come after it.
void CreeazaSchemaPanaLaPasul(db::Database& BazaDate, int pas);

}  // namespace core::schema
