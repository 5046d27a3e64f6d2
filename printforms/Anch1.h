// The social inquiry's own pages: page 1 (its header, its section A1 and the applicant's sections
// A2 to B of the application form), page 9 (the last income group with the totals, and the
// hand-written health and special-needs sections) and page 10 (other aspects and the conclusions,
// left for handwriting). Its pages 2 to 8 are those of the application form.
#pragma once

#include "printforms/Cerere12.h"

namespace printforms {

// The page functions.
void PrintAnchetaPag1(DrawTarget& target, const FormContext& context);
void PrintAnchetaPag9(DrawTarget& target, const FormContext& context);
void PrintAnchetaPag10(DrawTarget& target, const FormContext& context);

// Page 1: the header and section A1 (no widths are used or set), and their layout tables.
void DrawAntetAncheta(DrawTarget& target, double left, double top, int thin, int thick);
void DrawA1Ancheta(DrawTarget& target, double left, double top, int thin, int thick);
std::span<const LayoutRow> LayoutAntetAncheta();
std::span<const LayoutRow> LayoutA1Ancheta();
std::span<const PlacedSection> SectiuniAnchetaPag1();

// The fill of page 1 (left, top = the page origin), and of A1 at A1's origin: the form of address
// goes into the header's boxes.
void FillAnchetaPag1(DrawTarget& target, const FormContext& context, double left, double top);
void FillA1Ancheta(DrawTarget& target, db::Database& database, const db::RecordSet& titular, double left, double top);

// Page 9: sections I and J below the shared income table and footnotes.
void DrawISanatate(DrawTarget& target, double left, double top, int thin, int thick);
void DrawJNevoiSpeciale(DrawTarget& target, double left, double top, int thin, int thick);
std::span<const LayoutRow> LayoutISanatate();
std::span<const LayoutRow> LayoutJNevoiSpeciale();
std::span<const PlacedSection> SectiuniAnchetaPag9();
void FillAnchetaPag9(DrawTarget& target, const FormContext& context, double left, double top);

// Page 10: sections K and L, nothing filled.
void DrawKAlteAspecte(DrawTarget& target, double left, double top, int thin, int thick);
void DrawLConcluzii(DrawTarget& target, double left, double top, int thin, int thick);
std::span<const LayoutRow> LayoutKAlteAspecte();
std::span<const LayoutRow> LayoutLConcluzii();
std::span<const PlacedSection> SectiuniAnchetaPag10();

}  // namespace printforms
