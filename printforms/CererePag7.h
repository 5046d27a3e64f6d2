// Page 7 of the application form (also page 7 of the social inquiry): the income table goes on
// with codes 21 to 51 (the end of the salaries, the use of goods, investments, pensions and
// allowances), filled with the amounts of the selected application.
#pragma once

#include "printforms/Cerere12.h"
#include "printforms/SumeVenituri.h"

namespace printforms {

// The page function of page 7.
void PrintCererePag7(DrawTarget& target, const FormContext& context);

// The groups of the income table, each at its own origin, and their layout tables.
void DrawVenituri21(DrawTarget& target, double left, double top, int thin, int thick);
void DrawVenituriCedare(DrawTarget& target, double left, double top, int thin, int thick);
void DrawVenituriInvestitii(DrawTarget& target, double left, double top, int thin, int thick);
void DrawPensii(DrawTarget& target, double left, double top, int thin, int thick);
void DrawIndemnizatii(DrawTarget& target, double left, double top, int thin, int thick);
void DrawIndemnizatiiCopil(DrawTarget& target, double left, double top, int thin, int thick);
void DrawIndemnizatiiPermanente(DrawTarget& target, double left, double top, int thin, int thick);
std::span<const LayoutRow> LayoutVenituri21();
std::span<const LayoutRow> LayoutVenituriCedare();
std::span<const LayoutRow> LayoutVenituriInvestitii();
std::span<const LayoutRow> LayoutPensii();
std::span<const LayoutRow> LayoutIndemnizatii();
std::span<const LayoutRow> LayoutIndemnizatiiCopil();
std::span<const LayoutRow> LayoutIndemnizatiiPermanente();

// The groups in drawing order, with their origins (the first at a fixed 11 mm).
std::span<const PlacedSection> SectiuniPagina7();

// Where the amount of each code of the page stands, below the page origin.
std::span<const RandSuma> SumePagina7();

// The fill; (left, top) is the page origin.
void FillCererePag7(DrawTarget& target, const FormContext& context, double left, double top);

}  // namespace printforms
