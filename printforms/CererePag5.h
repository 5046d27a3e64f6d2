// Page 5 of the application form (also page 5 of the social inquiry): section F, the family's
// dwelling, and below it the goods whose possession excludes a family from the aid, read from the
// table Bife each time the page is drawn; filled with the application selected in the main list.
#pragma once

#include "printforms/Cerere12.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace printforms {

// The page function of page 5.
void PrintCererePag5(DrawTarget& target, const FormContext& context);

// The drawers of section F. The dwelling kinds are the texts of DateGen's list, in its order.
void DrawFStareLocativa(DrawTarget& target, double left, double top, int thin, int thick);
void DrawFLocuinta(DrawTarget& target, const QStringList& tipuri, double left, double top, int thin, int thick);
void DrawFTipLocuinta(DrawTarget& target, double left, double top, int thin, int thick);
// The texts of the dwelling kinds (DateGen), in display order.
QStringList TipuriLocuinta(db::Database& database);
// The fixed part of each: the household question; the regime and heating boxes (after the eight
// dwelling-kind rows); the construction types.
std::span<const LayoutRow> LayoutFStareLocativa();
std::span<const LayoutRow> LayoutFLocuinta();
std::span<const LayoutRow> LayoutFTipLocuinta();

// The eight dwelling-kind rows: row i (0 to 7) at y 1 + 4.25 i below the drawer's top; the first
// six have the rooms and area fields.
inline constexpr int RanduriLocuinta = 8;
inline constexpr int RanduriCuCamere = 6;
constexpr double YRandLocuinta(int i) { return 1 + 4.25 * i; }

// One goods row as the table holds it.
struct Bun {
    QVariant NrBifa;
    QString Denumire;
};
// The rows of Bife in NrBifa order.
std::vector<Bun> BunuriDinTabel(db::Database& database);

// The goods list: its frame, then the eight groups of the rows.
void DrawBunuri(DrawTarget& target, const std::vector<Bun>& goods, double left, double top, int thin, int thick);

// One group of the goods list: rows of positions first to last (1-based, in NrBifa order).
void DrawGrupBunuri(DrawTarget& target, const QString& title, double titleOffset, const std::vector<Bun>& goods,
                    int first, int last, double x, double y, double width, double height, double pitch, int thin,
                    int thick);

// The eight groups: title, title offset, positions, top below the list's top, height.
struct GrupBunuri {
    const char* titlu;
    double offsetTitlu;
    int prima, ultima;
    double sus, inaltime;
};
std::span<const GrupBunuri> GrupuriBunuri();

// Origins below the page origin: the list, and the closing note at (58.5, 233.5).
inline constexpr double SusBunuri = 75;
std::span<const LayoutRow> LayoutNotaBunuri();

// The tops of the three parts of section F below the page origin.
inline constexpr double SusFStareLocativa = 1;
inline constexpr double SusFLocuinta = 18;
inline constexpr double SusFTipLocuinta = 55;

// The line above the goods row of position r (1 to 29), below the page origin.
double LinieBun(int pozitie);

// The fill; (left, top) is the page origin. It reads the application of the main list's selection.
void FillCererePag5(DrawTarget& target, const FormContext& context, double left, double top);

}  // namespace printforms
