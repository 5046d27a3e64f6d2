/*
 * Turns a window Tip into its mode: report kind, caption, title and stat. Only TipSituatie and
 * TipStatPlata match, and only the payroll sets stat, which hides archiving.
 */
#include "payments/heating/LemneLayout.h"

namespace payments::heating {

std::optional<ModLemne> modLemne(int tip)
{
    if (tip == TipSituatie)
        return ModLemne{TipSituatie, RaportSituatie,
                        QStringLiteral("Situatie centralizatoare (Anexa 3) - lemne - "),
                        QStringLiteral("SITUATIA CENTRALIZATOARE"), false};
    if (tip == TipStatPlata)
        return ModLemne{TipStatPlata, RaportStatPlata, QStringLiteral("Stat de plata - lemne - "),
                        QStringLiteral("STAT DE PLATA"), true};
    // Any other Tip gives nothing. Form_Load then shows MesajTipNeprecizat, and cboOrd_Click
    // returns.
    return std::nullopt;
}

}  // namespace payments::heating
