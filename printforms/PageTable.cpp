#include "printforms/PageTable.h"

#include "printforms/Anch1.h"
#include "printforms/Cerere12.h"
#include "printforms/Cerere34.h"
#include "printforms/CererePag2.h"
#include "printforms/CererePag5.h"
#include "printforms/CererePag6.h"
#include "printforms/CererePag7.h"
#include "printforms/CererePag8.h"
#include "printforms/CererePag9.h"

namespace printforms {

namespace {

// One row per page index: the application form's page and the inquiry's page. A page that a
// later build brings stays empty (nullptr) until it lands here.
struct PageRow {
    PageProc cerere;
    PageProc ancheta;
};

const PageRow Pagini[PageTable::MaxPagini] = {
    {PrintCererePag1, PrintAnchetaPag1},  // 1: the inquiry has its own
    {PrintCererePag2, PrintCererePag2},  // 2
    {PrintCererePag3, PrintCererePag3},  // 3
    {PrintCererePag4, PrintCererePag4},  // 4
    {PrintCererePag5, PrintCererePag5},  // 5
    {PrintCererePag6, PrintCererePag6},  // 6
    {PrintCererePag7, PrintCererePag7},  // 7
    {PrintCererePag8, PrintCererePag8},  // 8
    {PrintCererePag9, PrintAnchetaPag9},  // 9: each form has its own
    {nullptr, PrintAnchetaPag10},        // 10: the inquiry only
};

}  // namespace

PageTable::PageTable() = default;

const PageTable& PageTable::standard()
{
    static const PageTable table = [] {
        PageTable t;
        for (int i = 0; i < MaxPagini; ++i) {
            t.cerere_[i] = Pagini[i].cerere;
            t.ancheta_[i] = Pagini[i].ancheta;
        }
        return t;
    }();
    return table;
}

void PageTable::set(int tip, int index, PageProc page)
{
    if (index < 0 || index >= NumarPagini(tip))
        return;
    (tip == Formular::Cerere ? cerere_ : ancheta_)[index] = page;
}

int PageTable::NumarPagini(int tip)
{
    switch (tip) {
    case Formular::Cerere:
        return 9;
    case Formular::Ancheta:
        return 10;
    default:
        return 0;
    }
}

QString PageTable::Titlu(int tip)
{
    return tip == Formular::Ancheta ? QStringLiteral("Ancheta sociala") : QStringLiteral("Cerere");
}

bool PageTable::built(int tip, int index) const
{
    if (index < 0 || index >= NumarPagini(tip))
        return false;
    return (tip == Formular::Cerere ? cerere_ : ancheta_)[index] != nullptr;
}

PageProc PageTable::page(int tip, int index) const
{
    return built(tip, index) ? (tip == Formular::Cerere ? cerere_ : ancheta_)[index] : &PaginaGoala;
}

}  // namespace printforms
