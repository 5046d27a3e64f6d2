// Page 9 of the application form: the last income group (codes 77 to 80) with the family's
// monthly total and the income per member, the footnotes of the income table, section I (how the
// aid is paid) and the declarations J and K; filled with the selected application. The income
// table with its totals and the footnotes also stand on page 9 of the social inquiry.
#pragma once

#include "printforms/Cerere12.h"
#include "printforms/SumeVenituri.h"

#include <optional>

namespace printforms {

// The page function of page 9.
void PrintCererePag9(DrawTarget& target, const FormContext& context);

void DrawTotalVenituri(DrawTarget& target, double left, double top, int thin, int thick);
void DrawNoteVenituri(DrawTarget& target, double left, double top, int thin, int thick);
void DrawIModPlata(DrawTarget& target, double left, double top, int thin, int thick);
void DrawJKDeclaratii(DrawTarget& target, double left, double top, int thin, int thick);
std::span<const LayoutRow> LayoutTotalVenituri();
std::span<const LayoutRow> LayoutNoteVenituri();
std::span<const LayoutRow> LayoutIModPlata();
std::span<const LayoutRow> LayoutJKDeclaratii();

// The sections of page 9 in drawing order, with their origins (the income table at a fixed 11 mm).
std::span<const PlacedSection> SectiuniPagina9();

// The top of the income table and of its footnotes, shared with the inquiry's page 9.
inline constexpr double SusTotalVenituri = 11;
inline constexpr double SusNoteVenituri = 49;  // below the page origin

// The family's income over every code, divided by its members and rounded to two decimals with a
// half going to the even digit; nothing for an application without members.
std::optional<db::Currency> VenitPeMembru(db::Currency total, int membri);

// The amounts of codes 77 to 80, the family total and the income per member (the page origin at
// (left, top)), in "MS Sans Serif", bold, 9 pt: the part of the fill that the inquiry shares. A
// family total past the range of an amount throws core::SumaPreaMare before anything is drawn.
void FillTotalVenituri(DrawTarget& target, const FormContext& context, double left, double top);

// The fill of page 9: the above, then the payment method with the bank details.
void FillCererePag9(DrawTarget& target, const FormContext& context, double left, double top);

}  // namespace printforms
