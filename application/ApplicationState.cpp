/*
 * Resets the edited application to its empty form and tests for that form. esteGoala looks at the
 * incomes, the dwelling entries, the members, the goods flags and the five housing codes, which
 * are the fields Goleste clears.
 */
#include "application/ApplicationState.h"

#include "core/routines/ListaMembri.h"

namespace application {

void CerereEditata::Goleste()
{
    core::ArrayMembriErase(MatMembrii);
    MatVenituri.fill(db::Currency());
    MatLocuinte.fill(Locuinta());
    SirBife.clear();
    CodGospodarire = 0;
    CodGospodLoc = 0;
    CodRegimJuridLoc = 0;
    CodTipIncalzire = 0;
    CodTipLocuinta = 0;
}

bool CerereEditata::esteGoala() const
{
    for (const auto& v : MatVenituri)
        if (v != db::Currency())
            return false;
    for (const auto& l : MatLocuinte)
        if (!(l == Locuinta()))
            return false;
    return MatMembrii.empty() && SirBife.isEmpty() && CodGospodarire == 0 && CodGospodLoc == 0
        && CodRegimJuridLoc == 0 && CodTipIncalzire == 0 && CodTipLocuinta == 0;
}

}  // namespace application
