// The main window's side of the decision-print choice, for the tests: the members it is handed
// back and the menu item's caption.
#pragma once

#include "documents/Anexa2Caller.h"
#include "documents/DispozitiiLot.h"

namespace doctest {

struct Fereastra : documents::IAnexa2Caller {
    bool esteOk = false;
    int32_t mod = -1;
    int16_t min = -7;
    int16_t max = -7;
    QString caption = QLatin1String(documents::CaptionToateDisp);

    void setESTE_OK(bool ok) override { esteOk = ok; }
    bool ESTE_OK() const override { return esteOk; }
    void setModTiparAnexa2(int32_t m) override { mod = m; }
    int32_t modTiparAnexa2() const override { return mod; }
    void setNrActMin(int16_t n) override { min = n; }
    int16_t nrActMin() const override { return min; }
    void setNrActMax(int16_t n) override { max = n; }
    int16_t nrActMax() const override { return max; }
    QString captionToateDisp() const override { return caption; }
    void setCaptionToateDisp(const QString& c) override { caption = c; }
};

}  // namespace doctest
