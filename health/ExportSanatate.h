// The three annex exports without their window: the checks, the fill of the working copy
// bdtempl.dbf from the annex's template, the layout of the annex on the window's grid, and the
// annex file at the root folder of the database's disk. Every row is checked against the
// template before anything is written, and each file replaces the one before only when
// complete; when the town hall's data or the month's percentage is missing, nothing is written
// and no success is reported.
#pragma once

#include "health/AnexeSanatate.h"

#include <QObject>
#include <functional>

namespace health {

// The root folder that the exports write to, as the window found it at its load.
struct Radacina {
    QString cale;          // ends with "/"
    bool corecta = false;  // false: the path message was shown, the exports refuse to work
};

enum class RezultatExport { Exportat, Oprit, CodFiscalRefuzat };

class ExportSanatate {
public:
    ExportSanatate(db::Database& baza, const QString& caleBD, const Radacina& radacina);

    const Radacina& radacina() const { return radacina_; }

    // One click of "Anexa 2a", "Anexa 2b" or "Anexa 2c", with its messages over `parent`.
    // `afis` lays the annex out on the grid once the working copy is written (it gets the copy's
    // path). CodFiscalRefuzat: the window puts the focus on its tax-code box. A contribution or
    // a total past the range of an amount throws core::SumaPreaMare before anything is written.
    RezultatExport Exporta(Anexa anexa, const QString& codFiscal,
                           const std::function<void(const QString& copieLucru)>& afis, QObject* parent = nullptr);

    // The path of the annex file of the last export that was written.
    const QString& ultimulFisier() const { return ultimulFisier_; }

private:
    db::Database& baza_;
    QString caleBD_;
    Radacina radacina_;
    QString ultimulFisier_;
};

}  // namespace health
