// The search of the main list: the applicant's CNP, surname and first name by prefix, the
// application's number and the ticked states. The typed texts reach SQLite only as bound
// parameters, and a '%' or '_' typed by the clerk matches itself, not any character.
#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

namespace mainwindow {

struct SearchFilter {
    QString cnp;        // txtCauta_0
    QString nume;       // txtCauta_1
    QString prenume;    // txtCauta_2
    QString nrCerere;   // txtCauta_3
    QList<int> stari;   // item data of the ticked entries of lstStare
};

struct SqlWithParams {
    QString sql;
    QVariantList params;
};

// Conditions of the search joined by AND (empty text when there is none). A box counts as empty
// only when it holds no character at all. Throws db::DbException when the number box does not
// hold a number.
SqlWithParams BuildFiltru(const SearchFilter& filter);

// The whole query: the list's join (see ApplicationRows.h) over the applications whose applicant
// is found in Membrii, restricted by the filter, in NrCerere order.
SqlWithParams searchQuery(const SearchFilter& filter);

// Prefix pattern for LIKE ... ESCAPE '\': the text with its wildcards and escapes made literal,
// followed by '%'.
QString prefixPattern(const QString& text);

}  // namespace mainwindow
