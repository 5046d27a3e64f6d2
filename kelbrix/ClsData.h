// clsData: a date taken apart and written out in Romanian.
#pragma once

#include "ComObject.h"

namespace kelbrix {

class ClsData final : public ComObject<_clsData> {
public:
    ClsData() : ComObject(IID__clsData) {}

    unsigned char Zi(const QDate& D) override;
    QString ZiSaptRo(const QDate& D) override;
    unsigned char Luna(const QDate& D) override;
    QString LunaRO(const QDate& D) override;
    short An(const QDate& D) override;
    QString Data_Nr(const QDate& D) override;
    QString Data_NrMic(const QDate& D) override;
    QString Data_Sir(const QDate& D) override;
    unsigned char ExtrageZi(const QString& Zi) override;
};

}  // namespace kelbrix
