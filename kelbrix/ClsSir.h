// clsSir: a text cut at its first NUL character.
#pragma once

#include "ComObject.h"

namespace kelbrix {

class ClsSir final : public ComObject<_clsSir> {
public:
    ClsSir() : ComObject(IID__clsSir) {}

    QString StripTerminator(QString sir) override
    {
        const qsizetype nul = sir.indexOf(QChar(0));
        if (nul >= 0)
            sir.truncate(nul);
        return sir;
    }
};

}  // namespace kelbrix
