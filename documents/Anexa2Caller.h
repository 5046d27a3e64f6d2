// What the decision-print choice and the batch of decisions need of the window that opens them
// (the main window): the members in which the choice is handed back, and the caption of the menu
// item that the batch uses as its running state.
#pragma once

#include <QString>
#include <cstdint>

namespace documents {

class IAnexa2Caller {
public:
    virtual ~IAnexa2Caller() = default;

    // True after OK, false after Renunt.
    virtual void setESTE_OK(bool ok) = 0;
    virtual bool ESTE_OK() const = 0;

    // The chosen option, counted from 1; the bounds of a range of numbers (modes 2 and 3).
    virtual void setModTiparAnexa2(int32_t mod) = 0;
    virtual int32_t modTiparAnexa2() const = 0;
    virtual void setNrActMin(int16_t nr) = 0;
    virtual int16_t nrActMin() const = 0;
    virtual void setNrActMax(int16_t nr) = 0;
    virtual int16_t nrActMax() const = 0;

    // The caption of the menu item "Generare dispozitii ...".
    virtual QString captionToateDisp() const = 0;
    virtual void setCaptionToateDisp(const QString& caption) = 0;
};

}  // namespace documents
