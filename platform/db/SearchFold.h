// The form in which a name search compares texts: without case and without diacritics, so that
// "stef", "STEF" and "ștef" all find "Ștefănescu" whatever letters the clerk's keyboard gives.
// The SQL function FOLD(text) gives the same form inside a query, for example
// "FOLD(Nume) LIKE FOLD(?) ESCAPE '\'" with the pattern still a bound parameter.
#pragma once

#include <QString>

struct sqlite3;

namespace db {

QString searchFold(const QString& text);

namespace detail {
// Registers FOLD on a connection; done once when the database is opened.
void registerSearchFold(sqlite3* handle);
}  // namespace detail

}  // namespace db
