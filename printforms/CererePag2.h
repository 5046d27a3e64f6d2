// Page 2 of the application form (also page 2 of the social inquiry): the applicant's occupation
// and work abroad (C1, C2), the statement of whom the application is for, and the partner's
// sections D1 to D7; drawn, then filled with the selected application.
#pragma once

#include "printforms/Cerere12.h"

namespace printforms {

// The page function of page 2.
void PrintCererePag2(DrawTarget& target, const FormContext& context);

// The drawers of the upper part of the page (D1 to D7 are in SectiuniPartener.h).
void DrawC1Ocupatie(DrawTarget& target, double left, double top, int thin, int thick);
void DrawReprLegal(DrawTarget& target, double left, double top, int thin, int thick);
std::span<const LayoutRow> LayoutC1Ocupatie();
std::span<const LayoutRow> LayoutReprLegal();

// The sections of page 2 in drawing order, with their origins (C1 at a fixed 11 mm).
std::span<const PlacedSection> SectiuniPagina2();

// The fill of page 2; (left, top) is the page origin.
void FillCererePag2(DrawTarget& target, const FormContext& context, double left, double top);

}  // namespace printforms
