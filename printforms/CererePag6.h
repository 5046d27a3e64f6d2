// Page 6 of the application form (also page 6 of the social inquiry): section H opens with the
// household question and the income table begins, with the incomes of codes 1 to 20; filled with
// the household mark and the amounts of the selected application.
#pragma once

#include "printforms/Cerere12.h"
#include "printforms/SumeVenituri.h"

namespace printforms {

// The page function of page 6.
void PrintCererePag6(DrawTarget& target, const FormContext& context);

// Section H's heading with the three household boxes, and the income table of codes 1 to 20.
void DrawHVenituri(DrawTarget& target, double left, double top, int thin, int thick);
void DrawVenituri1(DrawTarget& target, double left, double top, int thin, int thick);
std::span<const LayoutRow> LayoutHVenituri();
std::span<const LayoutRow> LayoutVenituri1();

// The sections of page 6 in drawing order, with their origins (section H at a fixed 11 mm).
std::span<const PlacedSection> SectiuniPagina6();

// Where the amounts of codes 1 to 20 stand, below the page origin.
std::span<const RandSuma> SumePagina6();

// The fill; (left, top) is the page origin.
void FillCererePag6(DrawTarget& target, const FormContext& context, double left, double top);

}  // namespace printforms
