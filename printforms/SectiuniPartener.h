// The partner's sections D1 to D7 of page 2 (identity, contact, residence abroad, schooling,
// other social-assistance rights, occupation and work abroad). D1, D2, D4 and D5 ask what the
// applicant's sections A1, A2, A5 and B ask, and draw the same rows under a frame and a title of
// their own; D3 and D6 (with D7 in its frame) have layouts of their own.
#pragma once

#include "printforms/DrawTarget.h"
#include "printforms/Layout.h"

#include <span>

namespace printforms {

// The drawers: (target, left, top, thin, thick); each draws its frame thick and the rest thin.
void DrawD1DatePersonale(DrawTarget& target, double left, double top, int thin, int thick);
void DrawD2DateContact(DrawTarget& target, double left, double top, int thin, int thick);
void DrawD3Resedinta(DrawTarget& target, double left, double top, int thin, int thick);
void DrawD4Studii(DrawTarget& target, double left, double top, int thin, int thick);
void DrawD5DrAsSociala(DrawTarget& target, double left, double top, int thin, int thick);
void DrawD6Ocupatie(DrawTarget& target, double left, double top, int thin, int thick);

// Their layout tables.
std::span<const LayoutRow> LayoutD1DatePersonale();
std::span<const LayoutRow> LayoutD2DateContact();
std::span<const LayoutRow> LayoutD3Resedinta();
std::span<const LayoutRow> LayoutD4Studii();
std::span<const LayoutRow> LayoutD5DrAsSociala();
std::span<const LayoutRow> LayoutD6Ocupatie();

}  // namespace printforms
