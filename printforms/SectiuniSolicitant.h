// The applicant's sections A2 to B (contact, residence abroad, civil status, schooling, other
// social-assistance rights): drawn and filled at any origin, for page 1 of the application form
// and page 1 of the social inquiry. Every position is an offset from the origin given.
#pragma once

#include "printforms/DrawTarget.h"
#include "printforms/Layout.h"
#include "platform/db/RecordSet.h"

#include <span>

namespace printforms {

// The drawers: (target, left, top, thin, thick); none of them uses the widths or sets one.
void DrawA2DateContact(DrawTarget& target, double left, double top, int thin, int thick);
void DrawA3Resedinta(DrawTarget& target, double left, double top, int thin, int thick);
void DrawA4StareCivila(DrawTarget& target, double left, double top, int thin, int thick);
void DrawA5Studii(DrawTarget& target, double left, double top, int thin, int thick);
void DrawBDrAsSociala(DrawTarget& target, double left, double top, int thin, int thick);

// Their layout tables.
std::span<const LayoutRow> LayoutA2DateContact();
std::span<const LayoutRow> LayoutA3Resedinta();
std::span<const LayoutRow> LayoutA4StareCivila();
std::span<const LayoutRow> LayoutA5Studii();
std::span<const LayoutRow> LayoutBDrAsSociala();

// The fills print the current row of a record set positioned by the caller, in the font the
// caller has set (only the sizes change). A2 reads a row of Familii; the others the titular's
// row of Membrii joined with CereriMembrii.
void FillA2DateContact(DrawTarget& target, const db::RecordSet& familie, double x, double y);
void FillA3Resedinta(DrawTarget& target, const db::RecordSet& membru, double x, double y);
void FillA4StareCivila(DrawTarget& target, const db::RecordSet& membru, double x, double y);
void FillA5Studii(DrawTarget& target, const db::RecordSet& membru, double x, double y);
void FillBDrAsSociala(DrawTarget& target, const db::RecordSet& membru, double x, double y);

}  // namespace printforms
