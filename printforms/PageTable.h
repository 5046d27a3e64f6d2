// The pages of the two printed forms: the one table through which the preview window and every
// print command reach the page functions. Form 1 is the application form (9 pages), form 2 the
// social inquiry (10 pages, its pages 2 to 8 those of the application form).
#pragma once

#include "printforms/PageConventions.h"

#include <QString>
#include <array>

namespace printforms {

namespace Formular {
inline constexpr int Cerere = 1;
inline constexpr int Ancheta = 2;
}  // namespace Formular

class PageTable {
public:
    static constexpr int MaxPagini = 10;

    // The pages as this build has them; a page not built yet is an empty page.
    static const PageTable& standard();

    PageTable();
    // Tests put their own pages in.
    void set(int tip, int index, PageProc page);

    // 9 for the application form, 10 for the inquiry, 0 for anything else.
    static int NumarPagini(int tip);
    // "Cerere" / "Ancheta sociala".
    static QString Titlu(int tip);

    // The page of `index` (0-based) of form `tip`; the empty page outside the table.
    PageProc page(int tip, int index) const;
    // False for an empty entry (a page of a later build).
    bool built(int tip, int index) const;

private:
    std::array<PageProc, MaxPagini> cerere_{};
    std::array<PageProc, MaxPagini> ancheta_{};
};

}  // namespace printforms
