// What the reports of the report window share: the report list and the page formats, the grid
// style of the window, the half-open date range of a month, the frame of a table, the row text
// appended to the grid, and the addresses the reports write.
#pragma once

#include "payments/DatePrimarie.h"
#include "platform/db/Database.h"
#include "payments/GridReport.h"
#include "platform/grid/ReportGrid.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <vector>

namespace reports {

// The entries of the report list, by position.
enum class Raport {
    Anexa7 = 0,
    Anexa8 = 1,
    Anexa14 = 2,
    Anexa18 = 3,  // builds nothing
    ActeExpira = 4,
    CereriLuna = 5,
    CereriToate = 6,
};
QStringList TexteRapoarte();
// The lists of applications show the state list; the other reports hide it.
bool FolosesteStari(int pozitie);

// The application states of the state list, in display order: code (DataID) and text.
struct StareLista {
    int cod;
    QString text;
};
std::vector<StareLista> StariCereri(db::Database& database);
// At load the entries at these positions (the second and third) are ticked.
inline constexpr int StariBifateLaIncarcare[] = {1, 2};

// "A3", "A4", "A5", and the paper of a position (nothing for no position).
QStringList FormatePagina();
inline constexpr int FormatPaginaInitial = 1;  // "A4"
std::optional<grid::Paper> HartieDinPozitie(int pozitie);

// The report window's grid style: the font name from FontName0, a readable default row height.
payments::GridStyle StilRapoarte();

// A calendar month as the dates d with de <= d < panaLa; the month after December is January of
// the next year.
struct IntervalLuna {
    QDate de;
    QDate panaLa;
};
IntervalLuna Luna(int luna, int an);
IntervalLuna LunaUrmatoare(int luna, int an);

// The working month's name ("Martie"); empty outside 1..12.
QString NumeLuna(int luna);

// A column of a table: its width, the whole column's alignment and its heading.
struct ColoanaRaport {
    int latime;
    grid::Align aliniere;
    const char* titlu;
};
// The address columns of the payment lists, "Str." to "Codul postal".
std::vector<ColoanaRaport> ColoaneAdresa();
// The columns of a table in one list, the parts one after the other.
std::vector<ColoanaRaport> Coloane(std::initializer_list<std::vector<ColoanaRaport>> parti);
// Gives the grid's columns 1, 2, ... the widths and alignments of `coloane`.
void AplicaColoane(grid::ReportGrid& g, const std::vector<ColoanaRaport>& coloane);

// Thick outline, thin lines inside: the pairs (2,2), (3,2), (0,2), (1,2), (5,1), (4,1).
void Rama(grid::Range range);
// Thick lines on every edge of the range, inside ones included.
void RamaGroasa(grid::Range range);

// Appends a row whose columns 1, 2, 3... take the values, as the grid's TAB-separated append
// does, but cell by cell: a value holding a TAB stays in its own cell, and no text is joined
// and split again.
void AdaugaRand(grid::ReportGrid& grid, const QStringList& valori);

// "Localitate, str. Str, nr. Nr": the town hall's address, each part only when it has a text.
QString AdresaPrimarie(const payments::DatePrimarie& primarie);

// A family's address: the locality, then each part present with its lead-in (", str. ",
// ", nr. ", ", bl. ", ", sc. ", ", ap. "); a list without a block leaves it out (no bloc given).
struct PartiAdresa {
    QString localitate, strada, nr;
    std::optional<QString> bloc;
    QString sc, ap;
};
QString AdresaFamilie(const PartiAdresa& parti);

}  // namespace reports
