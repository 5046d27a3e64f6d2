// An annex report as the texts of its grid cells, row by row, before it is laid out on the
// report grid: row 0 and column 0 are the grid's fixed ones and stay empty, as on the grid.
#pragma once

#include <QList>
#include <QStringList>

namespace payments {

struct FoaieAnexa {
    int coloane = 0;              // columns of the grid, column 0 included
    QList<QStringList> randuri;   // each of `coloane` cells; randuri[0] is the fixed row
    int randCap = 0;              // the row of the column headers
    int randTotal = 0;            // the total row; 0 when the report stopped before it

    // Appends a row from TAB-separated fields filling columns 1, 2, 3, ...
    void adaugaRand(const QString& campuriTab);
    // A row of `coloane` empty cells at the end; returns its number.
    int randGol();
    QString& celula(int rand, int coloana) { return randuri[rand][coloana]; }
    const QString& celula(int rand, int coloana) const { return randuri[rand][coloana]; }
    int numarRanduri() const { return int(randuri.size()); }
};

}  // namespace payments
