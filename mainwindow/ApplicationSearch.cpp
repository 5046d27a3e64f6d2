/*
 * Builds the search's condition text and its bound values from the four boxes and the ticked
 * states. Each typed text becomes a LIKE prefix pattern with its wildcards escaped, the number box
 * becomes an equality on a number, and the states become an IN list with one placeholder each.
 * Conditions and parameters are appended in step, so the n-th '?' of the text always takes the
 * n-th value of the list.
 */
#include "mainwindow/ApplicationSearch.h"

#include "platform/db/DbError.h"

#include <QStringList>

namespace mainwindow {

namespace {

// The engine's number for a value of the wrong type in a condition.
constexpr long TypeMismatchInCriteria = 3464;

}  // namespace

QString prefixPattern(const QString& text)
{
    QString pattern;
    pattern.reserve(text.size() + 1);
    // Each backslash, '%' or '_' gets a backslash in front, which the ESCAPE '\' clause reads as
    // literal: typing 50% gives the pattern 50\%% and matches only texts that start with "50%".
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            pattern += u'\\';
        pattern += c;
    }
    pattern += u'%';
    return pattern;
}

SqlWithParams BuildFiltru(const SearchFilter& filter)
{
    QStringList conditions;
    QVariantList params;

    // An empty box adds neither a condition nor a parameter; a box of spaces is not empty and is
    // matched as typed.
    const auto prefix = [&](const QString& column, const QString& text) {
        if (text.isEmpty())
            return;
        conditions << column + QStringLiteral(" LIKE ? ESCAPE '\\'");
        params << prefixPattern(text);
    };
    // Names match without case and without diacritics, for every letter.
    const auto namePrefix = [&](const QString& column, const QString& text) {
        if (text.isEmpty())
            return;
        conditions << QStringLiteral("FOLD(") + column + QStringLiteral(") LIKE FOLD(?) ESCAPE '\\'");
        params << prefixPattern(text);
    };
    prefix(QStringLiteral("M.CNP"), filter.cnp);
    namePrefix(QStringLiteral("M.Nume"), filter.nume);
    namePrefix(QStringLiteral("M.Prenume"), filter.prenume);

    if (!filter.nrCerere.isEmpty()) {
        bool ok = false;
        // A box of only spaces trims to nothing, fails to convert and throws like any other
        // non-number; "12.0" converts to 12 and compares equal to 12.
        const double numar = filter.nrCerere.trimmed().toDouble(&ok);
        if (!ok) {
            throw db::DbException(db::DbError{
                TypeMismatchInCriteria,
                QStringLiteral("Nr cerere trebuie sa fie un numar."),
                QStringLiteral("DAO.Database")});
        }
        conditions << QStringLiteral("C.NrCerere = ?");
        params << numar;
    }

    if (!filter.stari.isEmpty()) {
        QStringList marks;
        // One placeholder per ticked state; with none ticked no condition is added, so every state
        // matches.
        for (const int stare : filter.stari) {
            marks << QStringLiteral("?");
            params << stare;
        }
        conditions << QStringLiteral("C.Stare IN (") + marks.join(u',') + u')';
    }

    return {conditions.join(QStringLiteral(" AND ")), params};
}

}  // namespace mainwindow
