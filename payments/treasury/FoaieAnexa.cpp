/*
 * Builds the rows of a FoaieAnexa, each the full width of the sheet.
 */
#include "payments/treasury/FoaieAnexa.h"

namespace payments {

void FoaieAnexa::adaugaRand(const QString& campuriTab)
{
    const int rand = randGol();
    const QStringList campuri = campuriTab.split(u'\t');
    // Field i lands in column i + 1; fields past the last column are dropped.
    for (int i = 0; i < campuri.size() && i + 1 < coloane; ++i)
        randuri[rand][i + 1] = campuri[i];
}

int FoaieAnexa::randGol()
{
    randuri.append(QStringList(coloane, QString()));
    return int(randuri.size()) - 1;
}

}  // namespace payments
