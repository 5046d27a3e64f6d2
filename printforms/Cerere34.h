// Pages 3 and 4 of the application form (also of the social inquiry): section E1, the children
// of the family, four numbered blocks per page (1 to 4, then 5 to 8) above the footnotes. The
// members that are neither the titular nor the partner are read in one list, in the order of
// their MembruID; page 3 holds the first four, page 4 the next four.
#pragma once

#include "printforms/FormContext.h"
#include "printforms/Layout.h"
#include "printforms/PageConventions.h"

#include <optional>
#include <span>
#include <vector>

namespace printforms {

// The page functions.
void PrintCererePag3(DrawTarget& target, const FormContext& context);
void PrintCererePag4(DrawTarget& target, const FormContext& context);

// One child block, its number (1 to 8) at its top left; only thin is used.
void DrawCopil(DrawTarget& target, int nr, double left, double top, int thin, int thick);
// The footnotes below the blocks; only thin is used.
void DrawNoteCopii(DrawTarget& target, double left, double top, int thin, int thick);

// The layout tables: the page's title (at the page origin), a child block after its number (at
// the block's origin), the footnotes (at their origin).
std::span<const LayoutRow> LayoutTitluCopii();
std::span<const LayoutRow> LayoutCopil();
std::span<const LayoutRow> LayoutNoteCopii();

// Origins on the sheet: block k (0 to 3) of a page, and the footnotes.
inline constexpr double StangaCopil = 25;
constexpr double SusCopil(int k) { return 18 + 55 * k; }
inline constexpr double SusNoteCopii = 238;
inline constexpr int CopiiPePagina = 4;

// What a child block prints; a Null prints nothing.
struct Copil {
    QString Nume, Prenume, CNP;
    QString TipAct;  // the document kind's text; empty when the code list has no row for it
    QString SerieBI, NrBI, UScolara, Clasa;
    std::optional<int> DrAsSociala;
    std::optional<bool> RealizeazaVenit;
};

// Every member of the application whose relation is not titular (1) nor partner (2), by MembruID.
std::vector<Copil> CopiiCererii(db::Database& database, int cerereId);

// The fills: page 3 prints children 1 to 4, page 4 children 5 to 8; a ninth and later child is on
// no page. They set bold and "MS Sans Serif" and keep the size the target has.
void FillCopiiPag3(DrawTarget& target, const FormContext& context);
void FillCopiiPag4(DrawTarget& target, const FormContext& context);
// One child at its block's origin, in the font the target has.
void FillCopil(DrawTarget& target, const Copil& copil, double x, double y);

}  // namespace printforms
