/*
 * Defines the nine fields of the treasury template and writes them as an empty dBASE table.
 */
#include "payments/treasury/SablonTrezorerie.h"

#include "platform/dbf/CreateTable.h"

namespace payments {

const QList<dbf::Field>& CampuriTbltrez()
{
    // Built once on the first call and shared by every caller; the order here is the column order
    // of the file.
    static const QList<dbf::Field> campuri = {
        {QStringLiteral("CodJud"), 'C', 10, 0},
        {QStringLiteral("CodFisc"), 'C', 13, 0},
        {QStringLiteral("CNP"), 'C', 13, 0},
        {QStringLiteral("codajut"), 'C', 3, 0},
        {QStringLiteral("NumePren"), 'C', 101, 0},  // Nume (50), a blank, Prenume (50)
        {QStringLiteral("NrPers"), 'N', 6, 0},      // a 16-bit count, sign included
        {QStringLiteral("suma"), 'N', 16, 4},       // Currency as stored, four decimals
        {QStringLiteral("dtplatcrt"), 'D', 8, 0},
        {QStringLiteral("data_prel"), 'D', 8, 0},
    };
    return campuri;
}

void ScrieSablonTrezorerie(const QString& path)
{
    // The table is created with the Windows-1250 language driver.
    dbf::createTable(path, CampuriTbltrez(), dbf::kLanguageDriverWindows1250, QDate(2008, 1, 1));
}

}  // namespace payments
