// Page 1 of the application form: the header, the applicant's identity (A1) and the applicant's
// sections A2 to B, drawn and then filled with the selected application.
#pragma once

#include "printforms/FormContext.h"
#include "printforms/Layout.h"
#include "printforms/PageConventions.h"
#include "platform/db/RecordSet.h"

#include <span>

namespace printforms {

// The page function of page 1.
void PrintCererePag1(DrawTarget& target, const FormContext& context);

// The section drawers of this page (the others are in SectiuniSolicitant.h).
void DrawAntetCerere(DrawTarget& target, double left, double top, int thin, int thick);
void DrawA1DatePersonale(DrawTarget& target, double left, double top, int thin, int thick);
std::span<const LayoutRow> LayoutAntetCerere();
std::span<const LayoutRow> LayoutA1DatePersonale();

// A section drawer as the page calls it.
using SectionDrawer = void (*)(DrawTarget&, double left, double top, int thin, int thick);

// A section of a page: its drawer, its layout table and its origin.
struct PlacedSection {
    SectionDrawer draw;
    std::span<const LayoutRow> (*layout)();
    double left;
    double top;
};

// The sections of page 1 in drawing order, with their origins (the header at a fixed 11 mm).
std::span<const PlacedSection> SectiuniPagina1();

// The fill of page 1 (left, top = the page origin) and of section A1.
void FillCererePag1(DrawTarget& target, const FormContext& context, double left, double top);
void FillA1DatePersonale(DrawTarget& target, db::Database& database, const db::RecordSet& titular, double left,
                         double top);

// The town hall's locality as text at (x, y), on the council line of the form's and the inquiry's
// first page; a Null locality prints nothing. Without the town hall's row the clerk is told to
// enter it and the page goes on without the locality.
void FillLocalitatePrimarie(DrawTarget& target, db::Database& database, double x, double y);

// The titular's row of an application (Membrii joined with CereriMembrii), with every column the
// applicant's sections read; parameters: MembruID, CerereID.
QString SqlTitular();

}  // namespace printforms
