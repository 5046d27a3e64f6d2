// Page 8 of the application form (also page 8 of the social inquiry): the income table goes on
// with codes 52 to 76 (monthly allowances, farming, prizes, real estate, other sources, incomes
// from abroad, child allowances, grants and aids), filled with the amounts of the selected
// application.
#pragma once

#include "printforms/Cerere12.h"
#include "printforms/SumeVenituri.h"

namespace printforms {

// The page function of page 8.
void PrintCererePag8(DrawTarget& target, const FormContext& context);

// The groups of the income table, each at its own origin, and their layout tables.
void DrawIndemnizatiiLunare(DrawTarget& target, double left, double top, int thin, int thick);
void DrawVenituriAgricole(DrawTarget& target, double left, double top, int thin, int thick);
void DrawVenituriPremii(DrawTarget& target, double left, double top, int thin, int thick);
void DrawVenituriTransfer(DrawTarget& target, double left, double top, int thin, int thick);
void DrawVenituriAlteSurse(DrawTarget& target, double left, double top, int thin, int thick);
void DrawVenituriStrainatate(DrawTarget& target, double left, double top, int thin, int thick);
void DrawAlocatii(DrawTarget& target, double left, double top, int thin, int thick);
void DrawBurse(DrawTarget& target, double left, double top, int thin, int thick);
void DrawAjutoare(DrawTarget& target, double left, double top, int thin, int thick);
std::span<const LayoutRow> LayoutIndemnizatiiLunare();
std::span<const LayoutRow> LayoutVenituriAgricole();
std::span<const LayoutRow> LayoutVenituriPremii();
std::span<const LayoutRow> LayoutVenituriTransfer();
std::span<const LayoutRow> LayoutVenituriAlteSurse();
std::span<const LayoutRow> LayoutVenituriStrainatate();
std::span<const LayoutRow> LayoutAlocatii();
std::span<const LayoutRow> LayoutBurse();
std::span<const LayoutRow> LayoutAjutoare();

// The groups in drawing order, with their origins (the first at a fixed 11 mm).
std::span<const PlacedSection> SectiuniPagina8();

// Where the amount of each code of the page stands, below the page origin.
std::span<const RandSuma> SumePagina8();

// The fill; (left, top) is the page origin.
void FillCererePag8(DrawTarget& target, const FormContext& context, double left, double top);

}  // namespace printforms
