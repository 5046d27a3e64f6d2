#include "SearchFold.h"

#include <QByteArray>
#include <sqlite3.h>

namespace db {

QString searchFold(const QString& text)
{
    // Decomposed, a letter with a diacritic is the plain letter and a mark (ă, â, î, ș and ş,
    // ț and ţ); the marks go, then the case.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    return plain.toCaseFolded();
}

namespace detail {
namespace {

void fold(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const int size = sqlite3_value_bytes(arguments[0]);
    const QByteArray folded = searchFold(QString::fromUtf8(text, size)).toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

}  // namespace

void registerSearchFold(sqlite3* handle)
{
    sqlite3_create_function_v2(handle, "FOLD", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &fold, nullptr,
                               nullptr, nullptr);
}

}  // namespace detail
}  // namespace db
